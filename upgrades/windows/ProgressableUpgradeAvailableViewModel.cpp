/*
 * Takes a snapshot of a station's next upgrade when constructed; later changes of level or
 * settings need a new object. The constructor works from the general to the specific and returns
 * at the first missing source, leaving the remaining fields at their defaults.
 */
#include "upgrades/windows/ProgressableUpgradeAvailableViewModel.h"

#include "hud/windows/UpgradeRequirementViewModel.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"

namespace Tundralis {

ProgressableUpgradeAvailableViewModel::ProgressableUpgradeAvailableViewModel(ProgressableId id,
                                                                             const ProgressableWindowContext& context)
    : _id(id) {
    if (context.progressables == nullptr) return;
    const ProgressablesSettings& all = context.progressables->Settings();
    // A current level of 2 makes this the offer for level 3, and the upgrade is looked up with
    // that same 3. It is set before the settings are checked, so an unlisted id still has a level.
    _level = context.progressables->GetCurrentLevel(id) + 1;
    const ProgressableSettings* settings = all.Get(id);
    if (settings == nullptr) return;
    _title = settings->Title();
    _icon = settings->IconForProgressableUpgradeView();
    _category = settings->Category();
    if (const ProgressablesSettings::ViewData* look = all.GetViewData(_category)) {
        _headerBackground = look->HeaderBackground;
        _accentColor = look->AccentColor;
    }
    const ProgressableUpgradeSettings* upgrade = settings->GetUpgradeForLevel(_level);
    // Without an upgrade for this level there are no rows, but the title, icon and look stay
    // filled.
    if (upgrade == nullptr || context.inventory == nullptr) return;
    for (const ItemTypeAmountPair& required : upgrade->_requiredItems)
        _requirements.push_back(std::make_shared<UI::UpgradeRequirementViewModel>(context.items, *context.inventory,
                                                                                  context.itemSource, required));
}

// The rows stay in the list, and the destructor calls this again, so a row's Dispose has to bear
// being called more than once.
void ProgressableUpgradeAvailableViewModel::Dispose() {
    for (const auto& row : _requirements)
        if (row != nullptr) row->Dispose();
}

}  // namespace Tundralis
