#include "hud/windows/ComingSoonGoWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void ComingSoonGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_supportButton", _supportButton);
    fields.Reference("_gameAds", _gameAds);
    fields.Reference("_gameAdButtonView", _gameAdButtonView);
}

void ComingSoonGoWindow::Init(std::shared_ptr<IComingSoonGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (GameAdButtonView* button = _gameAdButtonView.Get()) button->Init(_viewModel->GameAdButtonViewModel());
    if (Engine::GameObject* gameAds = _gameAds.Get()) gameAds->SetActive(_viewModel->IsGameAdsVisible());
}

void ComingSoonGoWindow::OnSupportButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleSupportButtonClick();
}

void ComingSoonGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    if (Brask::UICore::UIButton* button = _supportButton.Get()) {
        _click = Brask::UICore::UIButtonEvent::Action(this, &ComingSoonGoWindow::OnSupportButtonClicked);
        button->onClick().AddListener(_click);
    }
}

void ComingSoonGoWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _supportButton.Get()) button->onClick().RemoveListener(_click);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
