#pragma once

#include <memory>
#include <utility>

#include "hud/windows/ICloudLoginWarningWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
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
        _loginClick.Listen(_loginButton.Get(), {this, &CloudLoginWarningWindow::OnLoginClicked});
        _closeClick.Listen(_closeButton.Get(), {this, &CloudLoginWarningWindow::OnCloseClicked});
    }
    void OnDisable() override {
        _loginClick.Stop();
        _closeClick.Stop();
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
    Brask::UICore::ButtonClickListening _loginClick;
    Brask::UICore::ButtonClickListening _closeClick;
};

}  // namespace Tundralis::UI
