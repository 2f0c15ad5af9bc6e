#pragma once

#include <memory>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "spine/switching/ISceneLoadingWindow.h"
#include "ui_framework/entity/Window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

class ISceneLoadingWindowViewModel;

// The screen between two scenes: the target scene's art, a filling progress
// bar and a hint text. The pool reuses it from one switch to the next.
class SceneLoadingWindow : public Brask::UICore::Window, public ISceneLoadingWindow {
public:
    ENGINE_CLASS(SceneLoadingWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Bar empty, text empty; the art changes only when one is given, so a
    // scene without art shows what the window showed before.
    void PreInit(const std::string& picture) override;
    // A new SceneLoadingWindowViewModel over both models.
    void Init(SceneSwitchingModel& sceneSwitchingModel, SettingsModel& settingsModel) override;
    void Init(std::shared_ptr<ISceneLoadingWindowViewModel> viewModel);
    void SetLoadingProgress(float progress);

    // What the template authors, for windows built in code.
    void SetViews(Engine::Image* locationArt, Engine::Image* progressImage, Engine::Text* loadingText);

    ISceneLoadingWindowViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Engine::Image> _locationArt;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _loadingText;
    std::shared_ptr<ISceneLoadingWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
