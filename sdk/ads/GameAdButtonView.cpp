/*
 * Binds a button and an icon to a view model: Init sets the picture, and clicks are listened to
 * between OnEnable and OnDisable.
 */
#include "sdk/ads/GameAdButtonView.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "sdk/ads/IGameAdButtonViewModel.h"

namespace Tundralis::UI {

void GameAdButtonView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
    fields.Reference("_icon", _icon);
}

void GameAdButtonView::Init(std::shared_ptr<IGameAdButtonViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // Null drops the old view model, so later clicks do nothing, but the icon keeps its last
    // sprite.
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
}

void GameAdButtonView::OnClicked() {
    if (_viewModel != nullptr) _viewModel->OnButtonClicked();
}

void GameAdButtonView::OnEnable() {
    _click.Listen(_button.Get(), {this, &GameAdButtonView::OnClicked});
}

void GameAdButtonView::OnDisable() { _click.Stop(); }

}  // namespace Tundralis::UI
