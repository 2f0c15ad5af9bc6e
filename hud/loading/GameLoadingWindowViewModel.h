#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/loading/IGameLoadingWindowViewModel.h"
#include "platform/core/Event.h"

namespace Tundralis {
class GameLoadingModel;
}

namespace Tundralis::UI {

// The start-up screen over the persistent loading model: mirrors its progress
// and opens the support page through it.
class GameLoadingWindowViewModel final : public IGameLoadingWindowViewModel {
public:
    explicit GameLoadingWindowViewModel(GameLoadingModel& loadingModel);
    ~GameLoadingWindowViewModel() override;

    const std::string& GameVersion() const override;
    Brask::Reactive::IReactiveProperty<float>* CurrentProgress() override { return &_currentProgress; }
    void HandleSupportButtonClick() override;

    // Stops following the loading model.
    void Dispose() override;

private:
    GameLoadingModel& _loadingModel;
    Brask::Reactive::ReactiveProperty<float> _currentProgress{0.0f};
    // Safe whichever of the two goes first.
    Engine::Subscription _progressChanged;
};

}  // namespace Tundralis::UI
