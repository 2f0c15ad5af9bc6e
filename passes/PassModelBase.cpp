/*
 * Runs timed passes one after another and pays out their stages. Refresh drives it: the clock's
 * tick, the end of loading, the followed story and each claim call it, and it either ends the
 * passes that are over or starts the first one at the gate. The running pass and its claimed
 * stages live in the saved data, while progress is read from the inventory's tokens each time.
 * Until the data is loaded, and again after Dispose, Refresh does nothing.
 */
#include "passes/PassModelBase.h"

#include <algorithm>
#include <utility>

#include "composition/session/GameplaySessionModel.h"
#include "framework/BraskLogger.h"
#include "items/inventory/InventoryModel.h"
#include "passes/BattlePassSettings.h"
#include "passes/PassRewardsGrant.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

// At most this many passes end in one catch-up.
constexpr int PassModelBaseMaxEndsPerRefresh = 1000;

}  // namespace

PassModelBase::PassModelBase(PassCollaborators collaborators, ItemId tokenItem, std::string claimSource,
                             std::string endSource, Brask::DataGroupKey group, Brask::SimpleDataKey currentKey,
                             std::optional<Brask::SimpleDataKey> completedKey)
    : _c(std::move(collaborators)),
      _tokenItem(tokenItem),
      _claimSource(std::move(claimSource)),
      _endSource(std::move(endSource)),
      _data(group, currentKey, completedKey) {
    // Both subscriptions capture `this`, so Dispose has to drop them before the model goes. Ticks
    // that come before the save is loaded have no effect, as Refresh checks for that.
    if (_c.time != nullptr) _tickSubscription = Engine::Subscription(_c.time->SecondsTick, [this](int) { Refresh(); });
    if (_c.purchaseCompleted != nullptr)
        _purchaseSubscription = Engine::Subscription(*_c.purchaseCompleted, [this](StoreProductCategory category) {
            if (category == StoreProductCategory::BattlePass) PaidTierBought.Raise();
        });
}

// Called from a destructor, this runs the Dispose of this class even if a subclass overrides it,
// because the subclass part is already gone.
PassModelBase::~PassModelBase() { Dispose(); }

void PassModelBase::Dispose() {
    if (_isDisposed) return;
    _isDisposed = true;
    _tickSubscription = Engine::Subscription();
    _storyGate.Reset();
    _purchaseSubscription = Engine::Subscription();
}

void PassModelBase::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    // Nothing starts before the saved pass is known.
    _isDataLoaded = true;
    Refresh();
}

int PassModelBase::Tokens() const { return _c.inventory != nullptr ? _c.inventory->GetAmount(_tokenItem) : 0; }

int PassModelBase::ReachedStages() const {
    return _c.settings != nullptr && CurrentPass() ? _c.settings->ReachedStages(Tokens()) : 0;
}

std::int64_t PassModelBase::SecondsLeft() const {
    if (!CurrentPass()) return 0;
    // A pass that is over but not yet ended by Refresh shows 0, not a negative time.
    return std::max<std::int64_t>(0, CurrentPass()->EndTime - Engine::Clock::UtcNowSeconds());
}

// The bounds are checked before anything is indexed. Stages count from 0, so with 3 reached stages
// 0 to 2 can be claimed. Tier 0 is free; a higher tier needs the purchase check and stays closed
// when none is set.
bool PassModelBase::CanClaimStage(int tier, int stage) const {
    if (_c.settings == nullptr || !CurrentPass() || tier < 0 || stage < 0) return false;
    if (tier >= static_cast<int>(_c.settings->tiers.size())) return false;
    if (stage >= static_cast<int>(_c.settings->tiers[static_cast<size_t>(tier)].stages.size())) return false;
    if (CurrentPass()->IsClaimed(tier, stage) || stage >= ReachedStages()) return false;
    return tier == 0 || (_c.isPaidTierBought && _c.isPaidTierBought(CurrentPass()->Id, tier));
}

// Asks for tier 1 only, while CanClaimStage asks for the very tier to be claimed.
bool PassModelBase::IsPaidTierBought() const {
    return CurrentPass() && _c.isPaidTierBought && _c.isPaidTierBought(CurrentPass()->Id, 1);
}

bool PassModelBase::HasClaimableStage() const {
    if (_c.settings == nullptr || !CurrentPass()) return false;
    const int reached = ReachedStages();
    for (size_t tier = 0; tier < _c.settings->tiers.size(); ++tier) {
        // A tier can have fewer stages than were reached: with 5 reached and 3 in the tier, only 0
        // to 2 are tried.
        const int stages = std::min(reached, static_cast<int>(_c.settings->tiers[tier].stages.size()));
        for (int stage = 0; stage < stages; ++stage)
            if (CanClaimStage(static_cast<int>(tier), stage)) return true;
    }
    return false;
}

// Refresh may put the next pass in place; tier and stage are then judged against that pass and the
// tokens left after the removal.
bool PassModelBase::TryClaimStage(int tier, int stage) {
    // A pass that ended while nobody looked must not pay out.
    Refresh();
    if (!CanClaimStage(tier, stage)) return false;
    const BattlePassStageSettings& settings =
        _c.settings->tiers[static_cast<size_t>(tier)].stages[static_cast<size_t>(stage)];
    // Marked before granting: a listener of the grant cannot claim it twice.
    _data.Current()->ClaimedStages.push_back({tier, stage});
    const PassRewardsGrant rewards(_c.rewardContext, _c.resourcesPool.get(), _c.settings->rewards, settings.rewards,
                                   _claimSource);
    // The subclass hook comes before the event, so listeners of StageClaimed already see what the
    // subclass made of the items.
    OnStageRewardsApplied(rewards.Granted());
    StageClaimed.Raise(tier, stage);
    rewards.Present(_rewardsPresenter);
    return true;
}

void PassModelBase::RegisterGameplaySessionModel(GameplaySessionModel* session) {
    RegisterSessionTasks(session);
}

void PassModelBase::UnregisterGameplaySessionModel(GameplaySessionModel* session) {
    UnregisterSessionTasks(session);
}

void PassModelBase::RegisterSessionTasks(IGameplaySessionTasks* session) {
    if (_isDisposed) return;
    _storyGate.Follow(session, [this] { Refresh(); });
    // The story may already be past the gate when the session arrives, so the check is made at
    // once instead of waiting for its next change.
    Refresh();
}

void PassModelBase::UnregisterSessionTasks(IGameplaySessionTasks* session) { _storyGate.Unfollow(session); }

void PassModelBase::ShowWindow() {
    if (_showWindow) _showWindow();
}

void PassModelBase::Refresh() {
    if (_isDisposed || _c.settings == nullptr || !_isDataLoaded) return;
    const std::int64_t now = Engine::Clock::UtcNowSeconds();
    if (CurrentPass()) {
        EndPasses(now);
        return;
    }
    // The first pass starts at the moment of this check, not at the time the gate task was
    // reached.
    if (!_c.passIds.empty() && _storyGate.IsReached(_c.gateTask)) {
        StartPass(0, now);
        PassChanged.Raise();
    }
}

// The index must lie within the pass ids. The end time is fixed here, so a changed duration
// applies only to passes started later. The new pass replaces the old one along with its claimed
// stages.
void PassModelBase::StartPass(size_t index, std::int64_t startTime) {
    BattlePass pass;
    pass.Id = _c.passIds[index];
    pass.StartTime = startTime;
    pass.EndTime = startTime + _c.settings->DurationSeconds();
    _data.Current() = std::move(pass);
}

// Catches up pass by pass. With a duration of 100, a pass that ended at 1000 and a clock at 1250,
// the next ones start at 1000, 1100 and 1200; the last runs until 1300, three have ended and
// PassChanged is raised once.
void PassModelBase::EndPasses(std::int64_t now) {
    int ended = 0;
    // The bound also ends the loop for a duration of 0, where each new pass would be over at once.
    while (CurrentPass() && now >= CurrentPass()->EndTime && ended < PassModelBaseMaxEndsPerRefresh) {
        // A copy, because the saved pass is cleared below while its id and end time are still
        // needed.
        const BattlePass pass = *CurrentPass();
        ++ended;
        // Told before the pass and its tokens are cleared, so a subclass can still read both.
        OnPassEnded(pass);
        _data.Current().reset();
        const int tokens = Tokens();
        if (tokens > 0 && _c.inventory != nullptr) _c.inventory->Remove(_tokenItem, tokens, _endSource);
        if (_c.passIds.empty()) {
            Brask::BraskLogger::LogError("There are no passes in the local settings to follow " + pass.Id);
            break;
        }
        // The list wraps around: after index 2 of 3 comes (2 + 1) % 3 = 0.
        const auto found = std::find(_c.passIds.begin(), _c.passIds.end(), pass.Id);
        // A pass the list no longer holds is followed by the list's first.
        const size_t next = found == _c.passIds.end() ? 0 : (static_cast<size_t>(found - _c.passIds.begin()) + 1) % _c.passIds.size();
        StartPass(next, pass.EndTime);
    }
    // Still behind after the bound (a clock moved years on): the pass found last starts now.
    if (CurrentPass() && now >= CurrentPass()->EndTime) StartPass(
        static_cast<size_t>(std::find(_c.passIds.begin(), _c.passIds.end(), CurrentPass()->Id) - _c.passIds.begin()), now);
    // One event covers the whole catch-up, also when the list was empty and no pass follows.
    if (ended > 0) PassChanged.Raise();
}

}  // namespace Tundralis
