/*
 * Runs the missions and milestones of a day. The first set is made once the saved data is loaded
 * and the story gate is reached; later sets come from the daily reset, or from loading after the
 * stored reset time. Progress is not kept here: missions read the day's statistics and milestones
 * the progress items in the inventory. A claim checks, records itself in the saved data, grants
 * and then raises MissionsChanged. The scene of the last set doubles as the mark that missions
 * exist, Scene::None meaning none were made yet.
 */
#include "passes/DailyMissionsModel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "composition/session/GameplaySessionModel.h"
#include "framework/EnumTraits.h"
#include "items/inventory/InventoryModel.h"
#include "passes/DailyMissionsLocalSettings.h"
#include "passes/DailyMissionsSettings.h"
#include "passes/PassRewardsGrant.h"
#include "passes/ui/DailyMissionsViewModel.h"
#include "platform/core/Clock.h"
#include "sdk/statistics/IDailyStatistics.h"
#include "sdk/statistics/StatisticsModel.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/time/DateTimeExtensions.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

DailyMissionsModel::DailyMissionsModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (_c.time != nullptr)
        _resetSubscription = Engine::Subscription(_c.time->DailyResetTimeHasSet, [this](DateTime) {
            // Before the load the saved set is unknown, and before the first set the story gate
            // decides, so a reset is passed over in both cases.
            if (_isDataLoaded && _data.LastGeneratedMissionsScene() != Scene::None) MakeMissions();
        });
    if (_c.statistics != nullptr)
        _statisticsSubscription = Engine::Subscription(_c.statistics->DailyStatisticsChanged,
                                                       [this](const IDailyStatistics&) { MissionsChanged.Raise(); });
}

DailyMissionsModel::~DailyMissionsModel() { Dispose(); }

void DailyMissionsModel::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    // Both handlers capture this, so they must not outlive the model.
    _resetSubscription = Engine::Subscription();
    _statisticsSubscription = Engine::Subscription();
    _storyGate.Reset();
}

void DailyMissionsModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    _isDataLoaded = true;
    // A day that ended while the game was closed.
    if (_data.LastGeneratedMissionsScene() != Scene::None &&
        Engine::Clock::UtcNowSeconds() >= _data.NextDailyMissionResetTime())
        MakeMissions();
}

const std::vector<CrafterId>& DailyMissionsModel::CraftersToIgnoreForCountingCrafts() const {
    // The empty list is static, so the returned reference stays valid after the call.
    static const std::vector<CrafterId> none;
    return _c.local != nullptr ? _c.local->CraftersToIgnoreForCountingCrafts() : none;
}

// Points into the saved list, which MakeMissions clears, so don't hold it across a new set.
const DailyMission* DailyMissionsModel::GetMission(DailyMissionType type) const {
    for (const DailyMission& mission : _data.Missions())
        if (mission.Type == type) return &mission;
    return nullptr;
}

const DailyMissionStepSettings* DailyMissionsModel::CurrentStep(DailyMissionType type) const {
    const DailyMission* mission = GetMission(type);
    if (mission == nullptr || mission->IsFinished || _c.settings == nullptr) return nullptr;
    // The step belongs to the scene its set was made for, which may differ from the scene played
    // now.
    const DailyMissionsStageSettings* stage = _c.settings->GetStage(_data.LastGeneratedMissionsScene());
    const std::vector<DailyMissionStepSettings>* steps = stage != nullptr ? stage->Get(type) : nullptr;
    // A saved step may lie past the table's list, say step 3 of a list of 3; there is then nothing
    // to claim.
    if (steps == nullptr || mission->Step >= static_cast<int>(steps->size())) return nullptr;
    return &(*steps)[static_cast<size_t>(mission->Step)];
}

// Counts for the whole day, and claims take nothing off: 12 kills meet a step of 5 and then one of
// 10.
int DailyMissionsModel::GetProgress(DailyMissionType type) const {
    if (_c.statistics == nullptr) return 0;
    const IDailyStatistics& day = static_cast<const StatisticsModel&>(*_c.statistics).DailyStatistics();
    switch (type) {
        case DailyMissionType::DailyLogin: return day.LoginsCount();
        case DailyMissionType::BreakObjects: return day.DestroyedObjectsCount();
        case DailyMissionType::KillEnemies: return day.KillsCount();
        case DailyMissionType::CompleteScavenges: return day.CompletedScavengesCount();
        case DailyMissionType::CraftItems: return day.CraftsCount();
        case DailyMissionType::FindMoney: return day.MoneyFound();
        case DailyMissionType::LightFires: return day.FiresLitCount();
        case DailyMissionType::HuntressIdleLoot: return day.HuntressIdleLootSentCount();
    }
    return 0;
}

bool DailyMissionsModel::CanClaimMission(DailyMissionType type) const {
    const DailyMissionStepSettings* step = CurrentStep(type);
    return step != nullptr && GetProgress(type) >= step->requirement;
}

bool DailyMissionsModel::TryClaimMission(DailyMissionType type) {
    if (!CanClaimMission(type)) return false;
    // Copied, as the grant and the event need the claimed step after the mission has moved on.
    const DailyMissionStepSettings step = *CurrentStep(type);
    // Found for certain: CanClaimMission got its step through this same list, which also means
    // settings, stage and steps below are not null.
    DailyMission& mission = *std::find_if(_data.Missions().begin(), _data.Missions().end(),
                                          [type](const DailyMission& entry) { return entry.Type == type; });
    // Moved on before granting: a listener of the grant cannot claim the step twice.
    const DailyMissionsStageSettings* stage = _c.settings->GetStage(_data.LastGeneratedMissionsScene());
    const std::vector<DailyMissionStepSettings>* steps = stage->Get(type);
    // With three steps the index goes 0, 1, 2; claiming at 2 finishes the mission and leaves the
    // index there.
    if (mission.Step + 1 < static_cast<int>(steps->size())) ++mission.Step;
    else mission.IsFinished = true;
    int points = 0;
    // Only progress items count as points: 20 of them and 5 of another item report 20.
    for (const ItemTypeAmountPair& item : Grant(step.rewards, MissionSource))
        if (item.Id() == _c.settings->progressItemId) points += item.Amount();
    const std::string typeName(Brask::EnumName(type));
    // The first name joins kind and requirement, such as "killEnemies_10".
    MissionClaimedEvent.Raise(typeName + "_" + std::to_string(step.requirement), typeName, points);
    MissionsChanged.Raise();
    return true;
}

bool DailyMissionsModel::HasClaimable() const {
    for (const DailyMission& mission : _data.Missions())
        if (CanClaimMission(mission.Type)) return true;
    const int milestones = _c.settings != nullptr ? static_cast<int>(_c.settings->milestones.size()) : 0;
    for (int index = 0; index < milestones; ++index)
        if (CanClaimMilestone(index)) return true;
    return false;
}

void DailyMissionsModel::ShowWindow() {
    if (_showWindow) _showWindow();
}

std::shared_ptr<UI::IDailyMissionsViewModel> DailyMissionsModel::CreateDailyMissionsViewModel(IModelsHolder&) {
    // The button runs on the model's own clock, which every state shares.
    if (_c.time == nullptr) return nullptr;
    return std::make_shared<UI::DailyMissionsViewModel>(*this, _c.time);
}

// Claiming a milestone spends none of these items, so 100 held open milestones of 50 and of 100;
// MakeMissions takes them away.
int DailyMissionsModel::MilestoneProgress() const {
    return _c.inventory != nullptr && _c.settings != nullptr ? _c.inventory->GetAmount(_c.settings->progressItemId) : 0;
}

bool DailyMissionsModel::IsMilestoneClaimed(int index) const {
    const auto& claimed = _data.ClaimedMilestones();
    return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
}

bool DailyMissionsModel::CanClaimMilestone(int index) const {
    // Items held before the first set open no milestone.
    if (_c.settings == nullptr || _data.LastGeneratedMissionsScene() == Scene::None) return false;
    if (index < 0 || index >= static_cast<int>(_c.settings->milestones.size()) || IsMilestoneClaimed(index))
        return false;
    return MilestoneProgress() >= _c.settings->milestones[static_cast<size_t>(index)].requirement;
}

bool DailyMissionsModel::TryClaimMilestone(int index) {
    if (!CanClaimMilestone(index)) return false;
    // Recorded before granting, so a listener of the grant finds the milestone claimed and can't
    // take it again.
    _data.ClaimedMilestones().push_back(index);
    Grant(_c.settings->milestones[static_cast<size_t>(index)].rewards, MilestoneSource, &_milestoneRewardsPresenter);
    MissionsChanged.Raise();
    return true;
}

std::vector<ItemTypeAmountPair> DailyMissionsModel::Grant(const std::vector<int>& rewardIds, const std::string& source,
                                                         const RewardsPresenter* presenter) {
    if (_c.settings == nullptr) return {};
    const PassRewardsGrant rewards(_c.rewardContext, _c.resourcesPool.get(), _c.settings->rewards, rewardIds, source);
    // Only milestones pass a presenter; mission rewards are granted without one.
    if (presenter != nullptr) rewards.Present(*presenter);
    return rewards.Granted();
}

void DailyMissionsModel::RegisterGameplaySessionModel(GameplaySessionModel* session) { RegisterSessionTasks(session); }

void DailyMissionsModel::UnregisterGameplaySessionModel(GameplaySessionModel* session) {
    UnregisterSessionTasks(session);
}

void DailyMissionsModel::RegisterSessionTasks(IGameplaySessionTasks* session) {
    // After Dispose, following a session would hook this model up again.
    if (_isDisposed) return;
    _storyGate.Follow(session, [this] { TryMakeFirstMissions(); });
    // Tried at once too, as the gate task may be done before the session registers.
    TryMakeFirstMissions();
}

void DailyMissionsModel::UnregisterSessionTasks(IGameplaySessionTasks* session) { _storyGate.Unfollow(session); }

void DailyMissionsModel::TryMakeFirstMissions() {
    if (!_isDataLoaded || _data.LastGeneratedMissionsScene() != Scene::None || !_storyGate.IsReached(_c.gateTask)) return;
    MakeMissions();
}

Scene DailyMissionsModel::StoryScene() const {
    if (_c.progress != nullptr && _c.progress->CurrentScene() != Scene::None) return _c.progress->CurrentScene();
    return _c.scenes != nullptr ? _c.scenes->CurrentScene() : Scene::None;
}

void DailyMissionsModel::MakeMissions() {
    if (_c.settings == nullptr) return;
    Scene scene = StoryScene();
    // Outside a story scene (a scavenge, an expedition) the day keeps the scene of the last missions.
    if (_c.settings->GetStage(scene) == nullptr && _data.LastGeneratedMissionsScene() != Scene::None)
        scene = _data.LastGeneratedMissionsScene();
    // With no scene at all the old set stays untouched; nothing is cleared above this line.
    if (scene == Scene::None) return;
    _data.Missions().clear();
    if (const DailyMissionsStageSettings* stage = _c.settings->GetStage(scene))
        for (const auto& entry : stage->missions) _data.Missions().push_back({entry.first, 0, false});
    // Claims are cleared together with the items removed below; clearing only one would let old
    // items open milestones again or keep new ones shut.
    _data.ClaimedMilestones().clear();
    _data.SetLastGeneratedMissionsScene(scene);
    // Stored in Unix seconds, the unit OnDataLoaded compares it in.
    if (_c.time != nullptr)
        _data.SetNextDailyMissionResetTime(DateTimeExtensions::ToUnixTimeStamp(_c.time->DailyResetTime()));
    if (_c.inventory != nullptr) {
        const int tokens = _c.inventory->GetAmount(_c.settings->progressItemId);
        if (tokens > 0) _c.inventory->Remove(_c.settings->progressItemId, tokens, ResetSource);
    }
    // Raised last, so listeners see the new missions, the cleared claims and the reset item count
    // together.
    MissionsChanged.Raise();
}

}  // namespace Tundralis
