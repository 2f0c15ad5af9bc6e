/*
 * Keeps the chain of loot hunts in step with the loot-delivery generator and with the huntress in
 * the scene. The generator's started, finished and claimed events come in through subscriptions,
 * and those for other deliveries are dropped. For her own, the handlers update the saved progress
 * and move her between work and hunt. A claim also picks the next event and makes it current. The
 * current event is stored as an id in the saved data and looked up in the settings list when its
 * asset is needed, so it can be set and still have no asset.
 */
#include "scavenges/huntress/HuntressScavengeModel.h"

#include <algorithm>

#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/BraskLogger.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/huntress/HuntressScavengeEvent.h"
#include "scavenges/huntress/HuntressScavengesData.h"
#include "sdk/statistics/StatisticsMonitoringModel.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

// False when the id has no text or the text is not a GUID. The output is reset first, so an id
// without text leaves a default GUID and not the caller's old value.
bool HuntressModelGuidOf(const SerializableGuid& id, Brask::Guid& guid) {
    guid = Brask::Guid();
    return id.Value.has_value() && Brask::Guid::TryParse(*id.Value, guid);
}

}  // namespace

HuntressScavengeModel::HuntressScavengeModel(IModelsHolder& models) : _models(models) {
    _itemSource = FindModel<ItemSourceModel>(models);
    if (_itemSource != nullptr) _itemSource->RegisterHuntressScavengeModel(this);
    if (auto* statistics = FindModel<StatisticsMonitoringModel>(models)) statistics->RegisterHuntressScavengeModel(*this);
    _settings = FindModel<SettingsModel>(models);
    if (_settings != nullptr) _scavengesData = _settings->Local().HuntressScavengesData<HuntressScavengesData>();
    _generator = FindModel<LootDeliveryGeneratorModel>(models);
    // The callback runs for each registered huntress, and the null check keeps the first. With
    // none in the scene the model still works, but no delivery counts as hers.
    SceneObjectsRegistry::ForEachIdLess<Gameplay::HuntressNpc>([this](Gameplay::HuntressNpc* huntress) {
        if (_huntress.Get() == nullptr) _huntress = huntress;
    });
    if (_generator != nullptr) {
        _started = Engine::Subscription(_generator->StartedGenerating,
                                        [this](const SerializableGuid& delivery) { OnGenerationStarted(delivery); });
        _finished = Engine::Subscription(_generator->FinishedGenerating,
                                         [this](const SerializableGuid& delivery) { OnGenerationFinished(delivery); });
        _claimed = Engine::Subscription(_generator->Claimed, [this](const SerializableGuid& delivery) { OnClaimed(delivery); });
    }
}

HuntressScavengeModel::~HuntressScavengeModel() { Dispose(); }

// The subscriptions capture this, so they are dropped before the model goes. The destructor calls
// this too; after an explicit Dispose the item source pointer is already null and is not used
// again.
void HuntressScavengeModel::Dispose() {
    _started.Reset();
    _finished.Reset();
    _claimed.Reset();
    // The item source outlives the call; it must not keep a model that is going.
    if (_itemSource != nullptr) _itemSource->RegisterHuntressScavengeModel(nullptr);
    _itemSource = nullptr;
}

// The reference is held as a plain Engine::Object, so the concrete type is recovered here. Callers
// must expect null, except after IsHerDelivery has returned true.
Gameplay::HuntressNpc* HuntressScavengeModel::Huntress() const {
    return dynamic_cast<Gameplay::HuntressNpc*>(_huntress.Get());
}

HuntressScavengeEvent* HuntressScavengeModel::CurrentScavengeEvent() const {
    if (_scavengesData == nullptr || _data.CurrentScavengeEventId().IsEmpty()) return nullptr;
    return _scavengesData->GetScavengeEventById(_data.CurrentScavengeEventId());
}

bool HuntressScavengeModel::HasScavengeEventStarted(const SerializableGuid& eventId) const {
    return _data.HasScavengeEventStarted(eventId);
}

int HuntressScavengeModel::GetAppliedResourceCount(const Brask::Guid& eventId, ItemId item) const {
    return _data.GetAppliedResourceCount(eventId, item);
}

bool HuntressScavengeModel::CanCurrentEventProvide(ItemId item) const {
    const HuntressScavengeEvent* event = CurrentScavengeEvent();
    if (event == nullptr) return false;
    const auto& resources = event->ResourcesToCollect();
    // A resource listed with amount 0 does not count as provided.
    return std::any_of(resources.begin(), resources.end(),
                       [item](const ItemTypeAmountPair& pair) { return pair.Id() == item && pair.Amount() > 0; });
}

void HuntressScavengeModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    // Empty progress means no event was ever prepared, so the chain starts here. A save loaded in
    // the middle of a hunt instead puts her away at once, without playing the departure.
    if (_data.ScavengeEventsProgress().empty()) PrepareFirstEvent();
    Gameplay::HuntressNpc* huntress = Huntress();
    if (huntress != nullptr && _data.IsAnyScavengeEventInProgress()) huntress->ForceStartScavenge();
}

void HuntressScavengeModel::PrepareFirstEvent() {
    _data.SetCurrentScavengeEventId(Brask::Guid());
    if (_scavengesData == nullptr || _scavengesData->Scavenges().empty()) {
        Brask::BraskLogger::LogError("[Huntress Scavenge] No scavenge events to prepare");
        return;
    }
    // The first event is played whatever its unlock requirement says.
    PrepareAndSetCurrent(_scavengesData->Scavenges().front());
}

// The id becomes current before the event is raised, so listeners that ask for the current event
// get the new one. Both callers clear the current id beforehand; if the id does not parse or the
// preparation is refused, no event is current.
void HuntressScavengeModel::PrepareAndSetCurrent(const HuntressScavengeEvent* event) {
    Brask::Guid id;
    if (event == nullptr || !HuntressModelGuidOf(event->Id(), id)) return;
    if (!_data.TryPrepareScavengeEvent(id)) return;
    _data.SetCurrentScavengeEventId(id);
    OnNewScavengeEventPrepared.Raise(id);
}

// The candidate is the first listed event without a progress record. With A, B, C listed and only
// A prepared, a claim of A looks at B: if B unlocks, A is marked completed and B follows; if not,
// A is chosen again. C is not tried, even if its own requirement is met. Once all have records
// there is no candidate and the previous event repeats.
void HuntressScavengeModel::SetNextAvailableScavengeEvent(const SerializableGuid& previous) {
    const HuntressScavengeEvent* candidate = nullptr;
    const HuntressScavengeEvent* previousEvent = nullptr;
    Brask::Guid previousId;
    const bool previousIsGuid = HuntressModelGuidOf(previous, previousId);
    if (_scavengesData != nullptr) {
        for (const HuntressScavengeEvent* event : _scavengesData->Scavenges()) {
            Brask::Guid id;
            if (event == nullptr || !HuntressModelGuidOf(event->Id(), id)) continue;
            const HuntressScavengeModelData::ScavengeEventProgressData* record = nullptr;
            if (candidate == nullptr && !_data.TryGetDataById(id, record)) candidate = event;
        }
        if (previousIsGuid) previousEvent = _scavengesData->GetScavengeEventById(previousId);
    }
    const HuntressScavengeEvent* chosen = previousEvent;
    // The unlock requirement matters only while the previous event is still listed and could
    // repeat instead.
    if (candidate != nullptr && (previousEvent == nullptr || candidate->CanUnlockScavengeEvent(_models))) {
        // An event no longer listed cannot repeat: the chain goes on with the next one.
        if (previousEvent != nullptr) _data.OnScavengeEventCompleted(previousId);
        chosen = candidate;
    }
    // Cleared before the choice is checked, so a chain with nothing to follow ends with no current
    // event and not with the claimed one.
    _data.SetCurrentScavengeEventId(Brask::Guid());
    if (chosen == nullptr) {
        Brask::BraskLogger::LogError("[Huntress Scavenge] No scavenge event follows " + previous.ToString());
        return;
    }
    PrepareAndSetCurrent(chosen);
}

bool HuntressScavengeModel::IsHerDelivery(const SerializableGuid& delivery) const {
    const Gameplay::HuntressNpc* huntress = Huntress();
    if (huntress == nullptr) return false;
    const SerializableGuid& own = huntress->DeliverableId();
    if (own.Equals(delivery)) return true;
    Brask::Guid a;
    Brask::Guid b;
    // Parsed values are compared as well, so two spellings of the same GUID match. An empty GUID
    // does not match in this comparison.
    return HuntressModelGuidOf(own, a) && HuntressModelGuidOf(delivery, b) && !a.IsEmpty() && a == b;
}

void HuntressScavengeModel::OnGenerationStarted(const SerializableGuid& delivery) {
    if (!IsHerDelivery(delivery)) return;
    Gameplay::HuntressNpc* huntress = Huntress();
    // A new delivery can start while she is still away or moving; she is put back at work first,
    // so that the departure begins from there.
    if (huntress->CurrentState() == HuntressState::OnScavenge || huntress->IsInTransition()) huntress->ForceEndScavenge();
    huntress->OnScavengeStart();
    _data.OnStartScavengeEvent(_data.CurrentScavengeEventId());
    _huntressIdleLootSent.Raise();
}

void HuntressScavengeModel::OnGenerationFinished(const SerializableGuid& delivery) {
    if (!IsHerDelivery(delivery)) return;
    Gameplay::HuntressNpc* huntress = Huntress();
    // Progress is recorded whatever she is doing. Only the way back differs: a move still under
    // way is cut short, otherwise the normal return plays.
    _data.OnScavengeEventFinished(_data.CurrentScavengeEventId());
    if (huntress->IsInTransition()) huntress->ForceEndScavenge();
    else huntress->OnScavengeEnd();
}

void HuntressScavengeModel::OnClaimed(const SerializableGuid& delivery) {
    if (!IsHerDelivery(delivery)) return;
    Gameplay::HuntressNpc* huntress = Huntress();
    // The loot may be claimed before her return has played out, so she is put back at work at
    // once.
    if (huntress->CurrentState() != HuntressState::Working || huntress->IsInTransition()) huntress->ForceEndScavenge();
    // Copied, because choosing the next event clears and replaces the current id. The claim is
    // recorded before the choice, which may mark the same event completed.
    const Brask::Guid current = _data.CurrentScavengeEventId();
    _data.OnScavengeEventClaimed(current);
    SetNextAvailableScavengeEvent(SerializableGuid::FromGuid(current));
}

}  // namespace Tundralis
