#pragma once

#include <string>
#include <vector>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/loading/ISceneLoadingWindowViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class SceneSwitchingModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// The scene-loading screen over the running switch: its progress, full once
// the switch completes, and the hint texts in turn, stopping on the last.
class SceneLoadingWindowViewModel final : public ISceneLoadingWindowViewModel {
public:
    // Shown when the settings carry no hints asset at all.
    static constexpr const char* DefaultLoadingText = "Loading...";
    // Shown when the hints asset lists no text.
    static constexpr const char* EmptyListLoadingText = "Loading";

    SceneLoadingWindowViewModel(SceneSwitchingModel& sceneSwitchingModel, SettingsModel& settingsModel);
    ~SceneLoadingWindowViewModel() override;

    Brask::Reactive::IReactiveProperty<float>* CurrentProgress() override { return &_currentProgress; }
    Brask::Reactive::IReactiveProperty<std::string>* CurrentLoadingText() override { return &_currentLoadingText; }

    // Stops following the switch; the text shown stays.
    void Dispose() override;

private:
    void OnLoadingTextChanged();

    std::vector<std::string> _sceneLoadingTexts;
    Brask::Reactive::ReactiveProperty<float> _currentProgress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _currentLoadingText;
    size_t _currentIndex = 0;
    // Safe whichever of the switch and this goes first.
    Engine::Subscription _progressChanged;
    Engine::Subscription _loadingTextChanged;
    Engine::Subscription _switchingCompleted;
};

}  // namespace Tundralis::UI
