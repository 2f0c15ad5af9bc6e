/*
 * Collects the look and level of a just-upgraded station once, at construction, and passes the
 * hiding of its other windows to a cover.
 */
#include "upgrades/windows/ProgressableUpgradedPanelViewModel.h"

#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/windows/ProgressableUpgradeGoWindowViewModel.h"

namespace Tundralis {

// Has to be built after the claim, since the current level is taken as the new one: at level 4 the
// panel shows 3 and 4.
ProgressableUpgradedPanelViewModel::ProgressableUpgradedPanelViewModel(ProgressableId id, Brask::UICore::UIModel* ui,
                                                                       TimeModel* time, const IGameplayClock* clock,
                                                                       const ProgressablesModel& progressables)
    : _workshop(progressables.GetWorkshop(id)), _newLevel(progressables.GetCurrentLevel(id)) {
    // Without settings the texts stay empty, and without view data the accent stays white.
    if (const ProgressableSettings* settings = progressables.Settings().Get(id)) {
        _icon = settings->Icon();
        _headerText = settings->Title();
        if (const ProgressablesSettings::ViewData* look = progressables.Settings().GetViewData(settings->Category())) {
            _headerBackground = look->HeaderBackground;
            _accentColor = look->AccentColor;
        }
    }
    // The station's other windows hide behind an empty one while the panel is up.
    ProgressableWorkshop* station = _workshop.Get();
    // A station that is gone gives the cover a null owner.
    _cover = std::make_unique<UI::UpgradedPanelCover>(
        ui, time, clock, station != nullptr ? ProgressableUpgradeGoWindowViewModel::OwnerOf(*station) : nullptr);
}

void ProgressableUpgradedPanelViewModel::HandleShowCompleted() {
    if (_cover != nullptr) _cover->StartCountdown();
}

void ProgressableUpgradedPanelViewModel::Dispose() {
    // The cover is kept, so the destructor's call reaches it a second time.
    if (_cover != nullptr) _cover->Dispose();
}

}  // namespace Tundralis
