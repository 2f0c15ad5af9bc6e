/*
 * Binds a sign's support button and promoted-game block to a view model. Init sets the block up
 * once, while clicks are listened for between OnEnable and OnDisable and passed to the view model
 * held at that moment.
 */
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
    // The member is tested, not the argument, which has been moved from by now.
    if (_viewModel == nullptr) return;
    if (GameAdButtonView* button = _gameAdButtonView.Get()) button->Init(_viewModel->GameAdButtonViewModel());
    if (Engine::GameObject* gameAds = _gameAds.Get()) gameAds->SetActive(_viewModel->IsGameAdsVisible());
}

void ComingSoonGoWindow::OnSupportButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleSupportButtonClick();
}

void ComingSoonGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    _click.Listen(_supportButton.Get(), {this, &ComingSoonGoWindow::OnSupportButtonClicked});
}

void ComingSoonGoWindow::OnDisable() {
    _click.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
