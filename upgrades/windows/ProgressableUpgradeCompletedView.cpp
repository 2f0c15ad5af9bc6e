/*
 * Puts the finished upgrade's icon on the section's image.
 */
#include "upgrades/windows/ProgressableUpgradeCompletedView.h"

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/IProgressableUpgradeCompletedViewModel.h"

namespace Tundralis {

void ProgressableUpgradeCompletedView::ReadFields(Engine::FieldReader& fields) { fields.Reference("_icon", _icon); }

// The view model is read during the call and not stored, so the caller keeps ownership. Null
// leaves the previous icon showing.
void ProgressableUpgradeCompletedView::Init(const IProgressableUpgradeCompletedViewModel* viewModel) {
    if (viewModel != nullptr) ViewBindings::SetSprite(_icon.Get(), viewModel->UpgradeIcon());
}

}  // namespace Tundralis
