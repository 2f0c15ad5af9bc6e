/*
 * Shortens the running upgrade of a state-changeable object found by its guid, and reports the
 * skip to analytics. The completion time provider looks the object up in the scene registry when
 * it is built, and the offer and the window each hold their own provider for the same guid. The
 * offer's gem or advert path ends in SkipTime, which moves the object's done time. The window
 * reads that same done time through its provider, so a skip shows there without any direct call
 * between the two.
 */
#include <algorithm>
#include <limits>
#include <memory>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/EnumTraits.h"
#include "framework/RemoteGameConfig.h"
#include "platform/core/Clock.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/ISceneStateChangableObject.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/skiptime/SkipStatefullObjectUpgradeTimeViewModel.h"
#include "upgrades/skiptime/SkipStatefullObjectUpgradeTimeWindowViewModel.h"

namespace Tundralis {

namespace {

// A guid without a value becomes empty text, which Find answers with no object.
std::string GuidText(const SerializableGuid& guid) { return guid.Value.value_or(std::string()); }

// The expedition check comes first, so a locked chest outside an active expedition still gets the
// general placement. While one is active, each id other than LockedChest gets the blocker
// placement.
std::string PlacementFor(UpgradableObjectId id, const Gameplay::Expeditions::IExpeditionActivity* expeditions) {
    if (expeditions == nullptr || !expeditions->IsExpeditionActive()) return "rew_SkipObjectUpgradeTime";
    return id == UpgradableObjectId::LockedChest ? "rew_SkipExpeditionChestTime" : "rew_SkipExpeditionBlockerTime";
}

// Null covers both a missing object and an object without data, so callers need one check.
const StatefullObjectData* DataOf(const StatfullObjectCompletionTimeProvider& provider) {
    const StateChangeableObject* object = provider.Object();
    return object != nullptr ? object->ObjectData() : nullptr;
}

}  // namespace

// ---- the completion time ----

StateChangeableObject* StatfullObjectCompletionTimeProvider::Find(const std::string& objectGuid) {
    if (objectGuid.empty()) return nullptr;
    // An owner registered under the concrete type wins. The second lookup goes through the
    // interface, and the cast turns an owner of some other type into null.
    if (auto* spawned = SceneObjectsRegistry::GetGuidOwner<StateChangeableObject>(objectGuid, true)) return spawned;
    return dynamic_cast<StateChangeableObject*>(
        SceneObjectsRegistry::GetGuidOwner<ISceneStateChangableObject>(objectGuid, true));
}

// The lookup runs once, here; an object registered under the guid later is not picked up by this
// provider.
StatfullObjectCompletionTimeProvider::StatfullObjectCompletionTimeProvider(const std::string& objectGuid)
    : _object(Find(objectGuid)) {}

// Without data the result is 0, which any present-day clock sees as long passed, so the timer
// counts as finished.
std::int64_t StatfullObjectCompletionTimeProvider::GetCompletionTimeStamp() const {
    const StatefullObjectData* data = DataOf(*this);
    return data != nullptr ? data->UpgradeDoneTime() : 0;
}

// ---- the offer ----

SkipStatefullObjectUpgradeTimeViewModel::SkipStatefullObjectUpgradeTimeViewModel(
    SkipTimeOfferContext context, const SerializableGuid& objectGuid, UpgradableObjectId id,
    const Gameplay::Expeditions::IExpeditionActivity* expeditions, IUpgradeAnalytics* analytics)
    : SkipTimeViewModelBase(std::move(context), _provider), _provider(GuidText(objectGuid)), _id(id),
      _analytics(analytics), _placement(PlacementFor(id, expeditions)) {
    // The base got a reference to _provider before that member was constructed and only stored it.
    // Start is the first step to read the timer, so it has to stay in the body, after the members
    // are set.
    Start(false);
}

std::int64_t SkipStatefullObjectUpgradeTimeViewModel::TimeToSkipForAd() const {
    return RemoteSeconds(Remote().objectUpgradingSkipTimeForAd);
}

std::int64_t SkipStatefullObjectUpgradeTimeViewModel::TimeToSkipForGems() const {
    return RemoteSeconds(Remote().objectUpgradingSkipTimeForTicket);
}

void SkipStatefullObjectUpgradeTimeViewModel::SkipTime(std::int64_t secondsToSkip, bool withAds) {
    StateChangeableObject* object = _provider.Object();
    StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr) return;
    const std::int64_t now = Engine::Clock::UtcNowSeconds();
    const std::int64_t done = data->UpgradeDoneTime();
    // A timer that has already ended is neither reported nor moved.
    if (done - now <= 0) return;
    if (_analytics != nullptr)
        _analytics->AddUpgradeTimeSkipped({"Upgradable", withAds ? "ads" : "gems", std::string(Brask::EnumName(_id)), 1});
    // Never before now, and a huge skip cannot wrap below it.
    const std::int64_t seconds = std::max<std::int64_t>(secondsToSkip, 0);
    // With now 1000 and done 1600, a skip of 300 gives 1300, while a skip of 900 gives 1000.
    data->SetUpgradeDoneTime(seconds >= done - now ? now : done - seconds);
}

// ---- the window ----

SkipStatefullObjectUpgradeTimeWindowViewModel::SkipStatefullObjectUpgradeTimeWindowViewModel(
    SkipTimeOfferContext context, std::function<void()> hideWindow, const SerializableGuid& objectGuid,
    UpgradableObjectId id, const Gameplay::Expeditions::IExpeditionActivity* expeditions, IUpgradeAnalytics* analytics)
    : SkipTimeWindowViewModelBase(context, std::move(hideWindow)), _provider(GuidText(objectGuid)) {
    SetOffer(std::make_unique<SkipStatefullObjectUpgradeTimeViewModel>(Context(), objectGuid, id, expeditions, analytics));
    // Without data the window asks to be hidden and Begin is not reached.
    if (DataOf(_provider) == nullptr) {
        Hide();
        return;
    }
    Begin();
}

std::int64_t SkipStatefullObjectUpgradeTimeWindowViewModel::DoneTime() const { return _provider.GetCompletionTimeStamp(); }

double SkipStatefullObjectUpgradeTimeWindowViewModel::TotalDuration() const {
    const StatefullObjectData* data = DataOf(_provider);
    return data != nullptr ? static_cast<double>(data->UpgradingDuration()) : 0.0;
}

// A missing object has a done time of 0, so this also holds for it.
bool SkipStatefullObjectUpgradeTimeWindowViewModel::ShouldHide() const {
    return DoneTime() - Engine::Clock::UtcNowSeconds() <= 0;
}

}  // namespace Tundralis
