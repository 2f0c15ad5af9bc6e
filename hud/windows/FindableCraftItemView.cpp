/*
 * Adds a find button to the base craft cell. The click listener is attached on enable and detached
 * on disable, so the two calls must name the same button and method.
 */
#include "hud/windows/FindableCraftItemView.h"

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void FindableCraftItemView::ReadFields(Engine::FieldReader& fields) {
    // The base reads its own fields here; this override would otherwise replace that step.
    CraftItemView::ReadFields(fields);
    fields.Reference("_findButton", _findButton);
    fields.Reference("_findIcon", _findIcon);
}

void FindableCraftItemView::SetHasEnough(bool hasEnough) {
    CraftItemView::SetHasEnough(hasEnough);
    ViewBindings::SetActive(_findIcon.Get(), !hasEnough);
}

void FindableCraftItemView::OnFindButtonClick() {
    // Without a view model the tap does nothing.
    if (ICraftItemViewModel* viewModel = ViewModel()) viewModel->HandleFindButtonClick();
}

void FindableCraftItemView::OnEnable() {
    ViewBindings::Listen(_findButton, this, &FindableCraftItemView::OnFindButtonClick, true);
}

void FindableCraftItemView::OnDisable() {
    ViewBindings::Listen(_findButton, this, &FindableCraftItemView::OnFindButtonClick, false);
}

}  // namespace Tundralis::UI
