/*
 * Turns one daily mission's state into the texts and flags of its row. The description is set once
 * from the mission's kind, while Refresh rereads progress, claimability and finish. The row
 * subscribes to nothing itself, so its owner must call Refresh after the missions change.
 */
#include "passes/ui/DailyMissionRowViewModel.h"

#include <algorithm>
#include <string>

#include "passes/DailyMissionsModel.h"
#include "passes/DailyMissionsSettings.h"

namespace Tundralis::UI {

DailyMissionRowViewModel::DailyMissionRowViewModel(DailyMissionsModel& missions, DailyMissionType type)
    : _missions(missions), _type(type) {
    _descriptionText.SetValue(Describe(type));
    Refresh();
}

const char* DailyMissionRowViewModel::Describe(DailyMissionType type) {
    switch (type) {
        case DailyMissionType::DailyLogin: return "Log in";
        case DailyMissionType::BreakObjects: return "Break objects";
        case DailyMissionType::KillEnemies: return "Kill enemies";
        case DailyMissionType::CompleteScavenges: return "Complete scavenges";
        case DailyMissionType::CraftItems: return "Craft items";
        case DailyMissionType::FindMoney: return "Find money";
        case DailyMissionType::LightFires: return "Light fires";
        case DailyMissionType::HuntressIdleLoot: return "Send the huntress out";
    }
    // Reached only by a value outside the cases above, which leaves the row's description empty.
    return "";
}

void DailyMissionRowViewModel::Claim() { _missions.TryClaimMission(_type); }

void DailyMissionRowViewModel::Refresh() {
    const DailyMissionStepSettings* step = _missions.CurrentStep(_type);
    // A mission with no current step left counts as finished.
    _isFinished.SetValue(step == nullptr);
    _isClaimAvailable.SetValue(_missions.CanClaimMission(_type));
    if (step == nullptr) {
        // Clears the last count, so it does not linger on a finished row.
        _progressText.SetValue(std::string());
        return;
    }
    // Counted past the requirement the row shows it reached, not the surplus.
    const int progress = std::min(_missions.GetProgress(_type), step->requirement);
    // With a requirement of 5, a progress of 3 gives "3/5" and a progress of 7 gives "5/5".
    _progressText.SetValue(std::to_string(progress) + "/" + std::to_string(step->requirement));
}

}  // namespace Tundralis::UI
