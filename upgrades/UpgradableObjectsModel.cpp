/*
 * Takes each object through its upgrade: items handed over, a timed upgrade, the finished state,
 * then a confirmation that raises the level. Upgrade stores an absolute done time, Update ends the
 * timers that have passed, and ConfirmUpgrade calls IncreaseObjectLevel, which opens the next
 * round or ends at MaxLevelReached. These steps change the state through
 * ChangeUpgradableObjectState, which stores it, raises the event and tells the scene object. After
 * a load, OnDataLoaded passes the saved levels and states to the scene objects without raising
 * that event.
 */
#include "upgrades/UpgradableObjectsModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeindex>

#include "crafting/views/IExpeditionActivity.h"
#include "crafting/views/IScavengeActivity.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/ResourceMovementSource.h"
#include "platform/core/Clock.h"
#include "player/INavmeshUpdateBatch.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/kinds/ApplyItemsTaskSettings.h"
#include "tasks/kinds/UpgradeObjectTask.h"
#include "tasks/kinds/UpgradeObjectTaskSettings.h"
#include "upgrades/UpgradableObject.h"
#include "upgrades/UpgradeTimes.h"

namespace Tundralis {

namespace {

// Closes the navigation batch however the restore ends.
class BatchScope {
public:
    // A null batch is allowed and makes both ends do nothing.
    explicit BatchScope(Gameplay::INavmeshUpdateBatch* batch) : _batch(batch) {
        if (_batch != nullptr) _batch->BeginUpdateBatch();
    }
    ~BatchScope() {
        if (_batch != nullptr) _batch->EndUpdateBatch();
    }
    // A copy would end the same batch a second time.
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    Gameplay::INavmeshUpdateBatch* _batch;
};

}  // namespace

bool UpgradableObjectsModel::IsScavengeWithUpgradeObjectTaskActive(const Gameplay::Tasks::TaskSettings* scavengeTask) {
    if (scavengeTask == nullptr) return false;
    // The runtime task type decides here, not the class of the settings object.
    const std::type_index task = scavengeTask->TaskType();
    return task == std::type_index(typeid(Gameplay::Tasks::UpgradeObjectTask)) ||
           task == std::type_index(typeid(Gameplay::Tasks::ApplyItemsTask));
}

UpgradableObjectId UpgradableObjectsModel::GetScavengeUpgradableObjectId(const Gameplay::Tasks::TaskSettings* scavengeTask) {
    if (!IsScavengeWithUpgradeObjectTaskActive(scavengeTask)) return UpgradableObjectId::None;
    // The id sits in the concrete settings class, so settings of any other class give None even
    // when their task type matched.
    if (const auto* upgrade = dynamic_cast<const Gameplay::Tasks::UpgradeObjectTaskSettings*>(scavengeTask))
        return upgrade->ObjectId();
    if (const auto* apply = dynamic_cast<const Gameplay::Tasks::ApplyItemsTaskSettings*>(scavengeTask))
        return apply->ObjectId();
    return UpgradableObjectId::None;
}

UpgradableObjectsModel::UpgradableObjectsModel(const UpgradableObjectsSettings& settings, Scene scene,
                                               const std::vector<UpgradableObjectId>& objectIds,
                                               Collaborators collaborators)
    : _data(settings, scene, objectIds), _c(std::move(collaborators)) {}

std::int64_t UpgradableObjectsModel::Now() { return Engine::Clock::UtcNowSeconds(); }

UpgradableObjectData* UpgradableObjectsModel::GetUpgradableObject(UpgradableObjectId id, bool nullExpected) {
    return _data.GetUpgradableObject(id, nullExpected);
}

UpgradableObject* UpgradableObjectsModel::SceneObject(UpgradableObjectId id, bool nullExpected) {
    // The registry is asked by interface and numeric id. A registered object that is not an
    // UpgradableObject also gives null, so callers check the result.
    return dynamic_cast<UpgradableObject*>(
        SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(id), nullExpected));
}

bool UpgradableObjectsModel::IsExpeditionActive() const {
    return _c.expeditions != nullptr && _c.expeditions->IsExpeditionActive();
}

const std::string& UpgradableObjectsModel::GetPackName(UpgradableObjectId id) const {
    // Static, because the method returns a reference that must stay valid after the call.
    static const std::string none;
    return _c.resourcePacks != nullptr ? _c.resourcePacks->GetPackName(id) : none;
}

std::string UpgradableObjectsModel::ZoneName() const { return IsExpeditionActive() ? "Expedition" : _c.sceneName; }

bool UpgradableObjectsModel::ApplyItem(UpgradableObjectId id, const ItemTypeAmountPair& item) {
    const bool recorded = _data.ApplyResource(id, item);
    // The event goes out whether or not the object was found; the return value alone tells if the
    // hand-over was recorded.
    _itemApplied.Raise(id, item.Id());
    return recorded;
}

void UpgradableObjectsModel::Upgrade(UpgradableObjectId id) {
    UpgradableObjectData* object = _data.GetUpgradableObject(id, false);
    // Starting only from UpgradingNotStarted keeps a second call from restarting a running timer,
    // and refuses an object whose state is Upgraded or MaxLevelReached.
    if (object == nullptr || object->State() != UpgradableObjectState::UpgradingNotStarted ||
        !object->AreAllRequiredItemsApplied())
        return;
    const std::int64_t duration = UpgradeTimes::WholeSeconds(object->UpgradingDuration());
    // The end is stored as a point in time, not as a countdown, so the wait goes on while the game
    // is closed. Started at 1000 with a duration of 60, the upgrade is done at 1060.
    object->SetUpgradeDoneTime(UpgradeTimes::SaturatingAdd(Now(), duration));
    if (_c.analytics != nullptr) {
        UpgradeStartEvent event;
        event.ZoneName = ZoneName();
        // The event takes an int, so a longer 64-bit duration is capped at the int maximum before
        // the cast.
        event.Duration = static_cast<int>(std::min<std::int64_t>(UpgradeTimes::WholeSeconds(object->UpgradingDuration()),
                                                                  std::numeric_limits<int>::max()));
        for (const auto& entry : object->RequiredItemsById()) {
            CraftResourceEntry resource;
            resource.Item = entry.first;
            resource.AmountAfter = _c.inventory != nullptr ? _c.inventory->GetAmount(entry.first) : 0;
            // The items left the inventory when they were handed over.
            resource.AmountBefore = resource.AmountAfter - entry.second.Amount();
            event.Resources.push_back(resource);
        }
        event.Item = UpgradableObjectIdName(id);
        event.Source = ResourceMovementSource::UpgradeObject;
        event.Amount = 1;
        _c.analytics->AddUpgradeStart(event);
    }
    // Comes last, so the done time is already set when listeners hear of Upgrading.
    ChangeUpgradableObjectState(*object, UpgradableObjectState::Upgrading);
}

void UpgradableObjectsModel::ConfirmUpgrade(UpgradableObjectId id) {
    UpgradableObjectData* object = _data.GetUpgradableObject(id, false);
    if (object == nullptr) return;
    if (_c.analytics != nullptr) {
        UpgradeClaimEvent event;
        event.ZoneName = ZoneName();
        event.Item = UpgradableObjectIdName(id);
        _c.analytics->AddUpgradeClaim(event);
    }
    // IncreaseObjectLevel moves the state on from Upgraded, so confirming twice does not raise the
    // level twice.
    if (object->State() == UpgradableObjectState::Upgraded) IncreaseObjectLevel(id, false);
}

void UpgradableObjectsModel::IncreaseObjectLevel(UpgradableObjectId id, bool skipRedraw) {
    UpgradableObjectData* object = _data.GetUpgradableObject(id, false);
    if (object == nullptr) return;
    // The level must rise first: SetLevel loads the next requirements, and the redraw and the
    // state chosen below read the new level. With a maximum level of 3, going from 1 to 2 ends in
    // UpgradingNotStarted and going from 2 to 3 in MaxLevelReached.
    object->SetLevel(object->Level() + 1);
    // Items applied for the old level must not count towards the next one.
    object->ResetAppliedItems();
    // Skips the scene object's SetLevel only; the state change below still reaches it.
    if (!skipRedraw)
        if (UpgradableObject* scene = SceneObject(id, false)) scene->SetLevel(object->Level(), false);
    ChangeUpgradableObjectState(*object, object->IsMaxLevelReached() ? UpgradableObjectState::MaxLevelReached
                                                                     : UpgradableObjectState::UpgradingNotStarted);
}

void UpgradableObjectsModel::SkipTime(UpgradableObjectId id, std::int64_t secondsToSkip, bool withAds) {
    UpgradableObjectData* object = _data.GetUpgradableObject(id, false);
    const std::int64_t now = Now();
    // Nothing is left to skip once the done time has come, which includes an object whose done
    // time is still 0.
    if (object == nullptr || object->UpgradeDoneTime() - now <= 0) return;
    // A negative value counts as 0, so a skip cannot lengthen the wait.
    const std::int64_t skip = std::max<std::int64_t>(secondsToSkip, 0);
    // The done time is not moved before now: with 30 seconds left, skipping 10 leaves 20 and
    // skipping 100 leaves 0. The state stays Upgrading until the next Update ends it.
    object->SetUpgradeDoneTime(std::max(object->UpgradeDoneTime() - skip, now));
    if (_c.analytics != nullptr) {
        UpgradeTimeSkippedEvent event;
        event.ZoneName = "Upgradable";
        event.Type = withAds ? "ads" : "gems";
        event.Item = UpgradableObjectIdName(id);
        _c.analytics->AddUpgradeTimeSkipped(event);
    }
}

void UpgradableObjectsModel::ChangeUpgradableObjectState(UpgradableObjectData& object, UpgradableObjectState state) {
    // Stored before the event, so a listener that asks for the state gets the new one. The scene
    // object is told last and may be missing, which is why its lookup passes nullExpected as true.
    object.SetState(state);
    _stateChanged.Raise(object.Id(), state);
    if (UpgradableObject* scene = SceneObject(object.Id(), true)) scene->StateChanged(state);
}

void UpgradableObjectsModel::Update() {
    const std::int64_t now = Now();
    for (auto& entry : _data.UpgradableObjects()) {
        UpgradableObjectData& object = *entry.second;
        // The state check lets each upgrade end once. An upgrade whose time ran out while the game
        // was closed is ended by the first Update after the load.
        if (object.State() == UpgradableObjectState::Upgrading && object.UpgradeDoneTime() - now <= 0)
            ChangeUpgradableObjectState(object, UpgradableObjectState::Upgraded);
    }
}

void UpgradableObjectsModel::OnDataLoaded() {
    // Cleared before the early return, so a load that restores nothing does not keep the levels of
    // an earlier one.
    _restored.clear();
    // Scavenge and expedition scenes keep their authored look.
    if ((_c.scavenges != nullptr && _c.scavenges->IsScavengeActive()) || IsExpeditionActive()) return;
    // Opened only when there is something to restore. Its destructor closes the batch after the
    // loop, so the scene changes of all objects fall into one batch.
    BatchScope batch(_c.navmesh);
    for (auto& entry : _data.UpgradableObjects()) {
        UpgradableObjectData& object = *entry.second;
        UpgradableObject* scene = SceneObject(entry.first, false);
        if (scene == nullptr) continue;
        scene->SetLevel(object.Level(), true);
        scene->StateChanged(object.State());
        _restored.emplace_back(entry.first, object.Level());
    }
}

std::vector<UpgradableObjectTimer> UpgradableObjectsModel::AllUpgradableObjects() const {
    std::vector<UpgradableObjectTimer> timers;
    timers.reserve(_data.UpgradableObjects().size());
    for (const auto& entry : _data.UpgradableObjects()) {
        const UpgradableObjectData& object = *entry.second;
        timers.push_back({object.Id(), object.State(), object.IsMaxLevelReached(), object.UpgradeDoneTime()});
    }
    return timers;
}

UpgradableObjectState UpgradableObjectsModel::GetUpgradableObjectState(UpgradableObjectId id) const {
    // Asking for an unknown id is normal here: no error is logged and the answer is
    // UpgradingNotStarted.
    const UpgradableObjectData* object = _data.GetUpgradableObject(id, true);
    return object == nullptr ? UpgradableObjectState::UpgradingNotStarted : object->State();
}

}  // namespace Tundralis
