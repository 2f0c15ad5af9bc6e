#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "spine/loading/IGameLoadingWindow.h"
#include "ui_framework/entity/Window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class IGameLoadingWindowViewModel;

// The start-up screen: a filling progress bar, the application version and a
// support button.
class GameLoadingWindow : public Brask::UICore::Window, public IGameLoadingWindow {
public:
    ENGINE_CLASS(GameLoadingWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // A new GameLoadingWindowViewModel over the loading model.
    void Init(GameLoadingModel& loadingModel) override;
    void Init(std::shared_ptr<IGameLoadingWindowViewModel> viewModel);

    // What the template authors, for windows built in code (before they are enabled).
    void SetViews(Engine::Image* progressImage, Engine::Text* gameVersionLabel, Brask::UICore::UIButton* supportButton);

    IGameLoadingWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void HandleSupportButtonClick();

    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _gameVersionLabel;
    Engine::Ref<Brask::UICore::UIButton> _supportButton;
    std::shared_ptr<IGameLoadingWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
