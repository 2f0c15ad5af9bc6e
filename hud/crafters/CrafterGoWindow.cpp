/*
 * Binds a crafter's world window to its view model and switches between two bodies, the full-size
 * rows and the compact strip. Init sets title and header once, then subscribes to one visibility
 * flag per body. Each body receives its own view model only when its flag turns true. The window's
 * own visibility changes are passed on to the strip.
 */
#include "hud/crafters/CrafterGoWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/crafters/CrafterGoWindowItemsCompactView.h"
#include "hud/crafters/CrafterGoWindowItemsView.h"
#include "hud/crafters/ICrafterGoWindowItemsCompactViewModel.h"
#include "hud/crafters/ICrafterGoWindowItemsViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_headerBackground", _headerBackground);
    fields.Reference("_itemsView", _itemsView);
    fields.Reference("_itemsCompactView", _itemsCompactView);
}

void CrafterGoWindow::Init(std::shared_ptr<ICrafterGoWindowViewModel> viewModel) {
    // This call fills _viewModel, which is why the member is tested next: the parameter has been
    // moved from.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    SetText(_titleLabel.Get(), _viewModel->Title());
    SetSprite(_headerBackground.Get(), _viewModel->HeaderBackground());
    Subscribe(_viewModel->IsFullSizeViewVisible(), this, [this](const bool& visible) { ShowFullSize(visible); });
    Subscribe(_viewModel->IsCompactViewVisible(), this, [this](const bool& visible) { ShowCompact(visible); });
}

void CrafterGoWindow::ShowFullSize(bool visible) {
    CrafterGoWindowItemsView* view = _itemsView.Get();
    if (view == nullptr) return;
    // The rows' view model is read at the moment of showing, so it has to be in place before the
    // flag turns true.
    if (visible) view->Init(_viewModel->ItemsViewModel()->Value(), *this);
    Brask::ComponentExtensions::AnimateObjectAppear(visible, view->GetGameObject(), AppearDuration);
}

void CrafterGoWindow::ShowCompact(bool visible) {
    CrafterGoWindowItemsCompactView* view = _itemsCompactView.Get();
    if (view == nullptr) return;
    if (visible) view->Init(_viewModel->ItemsCompactViewModel()->Value(), *this);
    // The strip switches at once, while the full-size view goes through the appear animation.
    view->GetGameObject()->SetActive(visible);
}

void CrafterGoWindow::OnBecomeVisible() {
    WorldWindow::OnBecomeVisible();
    if (CrafterGoWindowItemsCompactView* view = _itemsCompactView.Get()) view->HandleVisibilityChanged(true);
}

void CrafterGoWindow::OnBecomeInvisible() {
    WorldWindow::OnBecomeInvisible();
    if (CrafterGoWindowItemsCompactView* view = _itemsCompactView.Get()) view->HandleVisibilityChanged(false);
}

}  // namespace Tundralis::UI
