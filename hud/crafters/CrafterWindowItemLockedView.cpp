/*
 * Fills a locked row's reason label and icon from its view model. Nothing is subscribed, so a
 * later change shows only after another Init, and the parts must be bound through ReadFields or
 * SetParts before that call.
 */
#include "hud/crafters/CrafterWindowItemLockedView.h"

#include "crafting/views/ViewBindings.h"
#include "hud/crafters/ICrafterWindowItemLockedViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void CrafterWindowItemLockedView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_lockReasonLabel", _lockReasonLabel);
    fields.Reference("_itemImage", _itemImage);
}

void CrafterWindowItemLockedView::SetParts(Engine::Text* lockReasonLabel, Engine::Image* itemImage) {
    _lockReasonLabel = lockReasonLabel;
    _itemImage = itemImage;
}

void CrafterWindowItemLockedView::Init(const ICrafterWindowItemLockedViewModel* viewModel) {
    if (viewModel == nullptr) return;
    ViewBindings::SetText(_lockReasonLabel.Get(), viewModel->LockReasonText());
    ViewBindings::SetSprite(_itemImage.Get(), viewModel->ItemSprite());
}

}  // namespace Tundralis::UI
