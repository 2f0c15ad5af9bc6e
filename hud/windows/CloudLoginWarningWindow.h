#pragma once

#include <memory>
#include <utility>

#include "hud/windows/ICloudLoginWarningWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

// The warning that purchases are not saved in the cloud until the player
// logs in: a login and a close button, each forwarded to the view model
// while the window is enabled. It lives with the HUD, which shows and hides
// it by type; the cloud save registers it.
class CloudLoginWarningWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CloudLoginWarningWindow, Window)

    void ReadFields(Engine::FieldReader& fields) override {
        Window::ReadFields(fields);
        fields.Reference("_loginButton", _loginButton);
        fields.Reference("_closeButton", _closeButton);
    }
    void Init(std::shared_ptr<ICloudLoginWarningWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }
    ICloudLoginWarningWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void SetButtons(Brask::UICore::UIButton* login, Brask::UICore::UIButton* close) {
        _loginButton = login;
        _closeButton = close;
    }

protected:
    void OnEnable() override {
        Window::OnEnable();
        if (Brask::UICore::UIButton* button = _loginButton.Get()) {
            _loginClick = Brask::UICore::UIButtonEvent::Action(this, &CloudLoginWarningWindow::OnLoginClicked);
            button->onClick().AddListener(_loginClick);
        }
        if (Brask::UICore::UIButton* button = _closeButton.Get()) {
            _closeClick = Brask::UICore::UIButtonEvent::Action(this, &CloudLoginWarningWindow::OnCloseClicked);
            button->onClick().AddListener(_closeClick);
        }
    }
    void OnDisable() override {
        if (Brask::UICore::UIButton* button = _loginButton.Get()) button->onClick().RemoveListener(_loginClick);
        if (Brask::UICore::UIButton* button = _closeButton.Get()) button->onClick().RemoveListener(_closeClick);
        Window::OnDisable();
    }

private:
    // The view model may hide this window: it is kept alive through the call.
    void OnLoginClicked() {
        if (std::shared_ptr<ICloudLoginWarningWindowViewModel> viewModel = _viewModel)
            viewModel->HandleLoginButtonClick();
    }
    void OnCloseClicked() {
        if (std::shared_ptr<ICloudLoginWarningWindowViewModel> viewModel = _viewModel)
            viewModel->HandleCloseButtonClick();
    }

    Engine::Ref<Brask::UICore::UIButton> _loginButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<ICloudLoginWarningWindowViewModel> _viewModel;
    Brask::UICore::UIButtonEvent::Action _loginClick;
    Brask::UICore::UIButtonEvent::Action _closeClick;
};

}  // namespace Tundralis::UI
