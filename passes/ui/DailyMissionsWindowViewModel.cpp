/*
 * Turns the missions model into the texts, flag and rows that the daily missions' window binds to.
 * The model's change event runs the full Refresh, while the per-second tick runs only
 * RefreshTimeLeft. Claims are passed to the model and write no property here, so what is shown
 * changes when the model's event next runs Refresh.
 */
#include "passes/ui/DailyMissionsWindowViewModel.h"

#include <algorithm>
#include <cstdint>

#include "framework/TimeSpan.h"
#include "passes/DailyMissionsModel.h"
#include "passes/DailyMissionsSettings.h"
#include "passes/ui/DailyMissionRowViewModel.h"
#include "passes/ui/DailyMissionsWindow.h"
#include "passes/ui/PassWatch.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

DailyMissionsWindowViewModel::DailyMissionsWindowViewModel(DailyMissionsModel& missions,
                                                           Brask::UICore::UIModel* uiModel, TimeModel* timeModel)
    : _missions(missions), _uiModel(uiModel) {
    // The callbacks capture this, so both subscriptions have to be dropped before the object goes;
    // the destructor sees to it through Dispose.
    _missionsSubscription = Engine::Subscription(_missions.MissionsChanged, [this] { Refresh(); });
    if (timeModel != nullptr)
        _tickSubscription = Engine::Subscription(timeModel->SecondsTick, [this](int) { RefreshTimeLeft(); });
    // The events report only later changes, so the first values are filled in here.
    Refresh();
}

DailyMissionsWindowViewModel::~DailyMissionsWindowViewModel() { Dispose(); }

void DailyMissionsWindowViewModel::Dispose() {
    // Assigning an empty Subscription lets go of the old one, so a second Dispose, such as the
    // destructor's, finds nothing left to drop.
    _missionsSubscription = Engine::Subscription();
    _tickSubscription = Engine::Subscription();
}

int DailyMissionsWindowViewModel::NextClaimableMilestone() const {
    const DailyMissionsSettings* settings = _missions.Settings();
    // Without settings the count is 0, the loop is skipped and the answer is -1.
    const int count = settings != nullptr ? static_cast<int>(settings->milestones.size()) : 0;
    for (int index = 0; index < count; ++index)
        if (_missions.CanClaimMilestone(index)) return index;
    return -1;
}

void DailyMissionsWindowViewModel::ClaimMilestone() {
    const int index = NextClaimableMilestone();
    if (index >= 0) _missions.TryClaimMilestone(index);
}

void DailyMissionsWindowViewModel::Close() {
    if (_uiModel != nullptr) _uiModel->HideWindow<DailyMissionsWindow>();
}

void DailyMissionsWindowViewModel::Refresh() {
    const auto& missions = _missions.Missions();
    // Rows are kept only if the count and the type at each position match; the same types in
    // another order rebuild the list. Unequal counts skip the loop, so missions is not indexed
    // past its end.
    bool same = _missionRows.Count() == static_cast<int>(missions.size());
    for (int i = 0; same && i < _missionRows.Count(); ++i)
        same = static_cast<const DailyMissionRowViewModel&>(*_missionRows[i]).Type() == missions[static_cast<size_t>(i)].Type;
    if (same) {
        // The downcast holds because rows are added only below, as DailyMissionRowViewModel.
        for (int i = 0; i < _missionRows.Count(); ++i) static_cast<DailyMissionRowViewModel&>(*_missionRows[i]).Refresh();
    } else {
        // A new day's list: the rows are made again.
        _missionRows.Clear();
        for (const DailyMission& mission : missions)
            _missionRows.Add(std::make_shared<DailyMissionRowViewModel>(_missions, mission.Type));
    }
    const DailyMissionsSettings* settings = _missions.Settings();
    const int tokens = _missions.MilestoneProgress();
    // Finds the first unclaimed milestone, reached or not. With needs of 10 and 30, the first
    // claimed and 20 tokens held, next is 30 and the text "20/30"; with both claimed it stays -1
    // and the text is "20".
    int next = -1;
    if (settings != nullptr)
        for (size_t index = 0; index < settings->milestones.size() && next < 0; ++index)
            if (!_missions.IsMilestoneClaimed(static_cast<int>(index))) next = settings->milestones[index].requirement;
    _milestonesText.SetValue(next >= 0 ? std::to_string(tokens) + "/" + std::to_string(next) : std::to_string(tokens));
    _isMilestoneClaimAvailable.SetValue(NextClaimableMilestone() >= 0);
    RefreshTimeLeft();
}

void DailyMissionsWindowViewModel::RefreshTimeLeft() {
    const std::int64_t reset = _missions.NextResetTime();
    // A reset time of 0 counts as not running and gives an empty text.
    _timeLeftText.SetValue(PassWatch::TimeLeftText(reset - Engine::Clock::UtcNowSeconds(), reset > 0));
}

}  // namespace Tundralis::UI
