/*
 * Builds the snapshot of text lines the abilities window shows: one flat list for what is unlocked
 * and one list per level for what is still locked. The first constructor looks the inputs up and
 * hands them to the second, which does all the sorting in a single pass. Nothing is recomputed
 * later, so a level gained afterwards needs a new view model.
 */
#include "companion/abilities/CompanionAbilityWindowViewModel.h"

#include <utility>

#include "companion/abilities/ProgressableAbilitiesDescriptionSettings.h"
#include "platform/core/OrderedMap.h"
#include "spine/settings/SettingsModel.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"

namespace Tundralis {

namespace {

// Gives null both when the id has no settings and when its settings are of a kind without
// abilities; the delegated constructor accepts either.
const ProgressableSettingsWithAbilities* AbilitiesOf(ProgressablesModel& progressables, ProgressableId id) {
    return dynamic_cast<const ProgressableSettingsWithAbilities*>(progressables.Settings().Get(id));
}

}  // namespace

CompanionAbilityWindowViewModel::CompanionAbilityWindowViewModel(SettingsModel& settings,
                                                                 ProgressablesModel& progressables, ProgressableId id,
                                                                 std::function<void()> hide)
    : CompanionAbilityWindowViewModel(
          AbilitiesOf(progressables, id),
          settings.Local().AbilitiesDescriptions<ProgressableAbilitiesDescriptionSettings>(),
          progressables.GetCurrentLevel(id), std::move(hide)) {}

CompanionAbilityWindowViewModel::CompanionAbilityWindowViewModel(
    const ProgressableSettingsWithAbilities* progressable, const ProgressableAbilitiesDescriptionSettings* descriptions,
    int currentLevel, std::function<void()> hide)
    : _currentLevel(currentLevel), _hide(std::move(hide)) {
    // The level and the hide callback are already set here, so the level and the back button work
    // even when nothing is listed.
    if (progressable == nullptr || descriptions == nullptr) return;
    // A modified ability shows once, with its latest unlocked value, after the plain unlocks.
    Engine::OrderedMap<ProgressableAbilityUnlockType, float> modified;
    // Modify unlocks are held back in the map and overwritten per kind, so the last one in
    // Abilities() order wins, not the largest. With unlocked entries of 10 and then 25 percent for
    // one kind, only the 25 percent line appears.
    for (const ProgressableAbilitySettings& entry : progressable->Abilities()) {
        for (const auto& unlock : entry._unlocks) {
            // For a modify unlock this text is used only when it is locked; once unlocked, the
            // line is built again from the map. An empty text drops the unlock from both lists.
            const std::string description = descriptions->GetAbilityDescription(unlock.get());
            if (description.empty()) continue;
            if (!progressable->IsAbilityUnlocked(unlock.get(), _currentLevel)) {
                // Indexing creates the level's list on first use, so a level without any locked
                // line has no key.
                _lockedAbilitiesPerLevel[entry._level].push_back(description);
                continue;
            }
            if (const auto* modify = dynamic_cast<const ModifyAbilityAction*>(unlock.get()))
                modified.insert_or_assign(modify->UnlockType(), modify->ModifierRelativeToBaseInPercents());
            else
                _unlockedAbilities.push_back(description);
        }
    }
    for (const auto& entry : modified) {
        std::string description = descriptions->GetModifyDescription(entry.first, entry.second);
        if (!description.empty()) _unlockedAbilities.push_back(std::move(description));
    }
}

// Calling an empty std::function would throw, hence the check.
void CompanionAbilityWindowViewModel::HandleBackButtonClick() {
    if (_hide) _hide();
}

// Only the lists are emptied; the level and the callback stay. References handed out earlier by
// the getters remain valid but now see empty containers.
void CompanionAbilityWindowViewModel::Dispose() {
    _unlockedAbilities.clear();
    _lockedAbilitiesPerLevel.clear();
}

}  // namespace Tundralis
