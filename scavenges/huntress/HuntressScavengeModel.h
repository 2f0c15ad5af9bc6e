#pragma once

#include <string>

#include "framework/Guid.h"
#include "framework/IDisposable.h"
#include "framework/SerializableGuid.h"
#include "hud/itemsource/IHuntressItemSource.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/huntress/HuntressScavengeModelData.h"
#include "sdk/statistics/IHuntressIdleLootSource.h"
#include "spine/models/ModelBase.h"
#include "tasks/expedition_tasks/IHuntressScavenges.h"

namespace Tundralis {

class HuntressScavengeEvent;
class HuntressScavengesData;
class IModelsHolder;
class ItemSourceModel;
class LootDeliveryGeneratorModel;
class SettingsModel;
namespace Gameplay {
class HuntressNpc;
}

// The huntress's loot hunts: which event is current, how far every prepared
// event has gone, and her part in the loot delivery of her GUID (started by
// her window, timed and claimed by the loot-delivery generator). Each claim
// chooses the next event: the first never prepared one once it unlocks,
// else the same event again.
class HuntressScavengeModel final : public ModelBase,
                                    public Brask::IDisposable,
                                    public IHuntressScavenges,
                                    public IHuntressItemSource,
                                    public IHuntressIdleLootSource {
public:
    using ScavengeEventsUIData = Tundralis::ScavengeEventsUIData;
    using ScavengeEventUIData = Tundralis::ScavengeEventUIData;

    // Registers with the item source and the statistics, takes the settings,
    // the generator and the scene's huntress (when there is one) from the
    // holder and the scene, and follows the generator's deliveries.
    explicit HuntressScavengeModel(IModelsHolder& models);
    ~HuntressScavengeModel() override;

    // An event was prepared and made current.
    Engine::Event<const Brask::Guid&> OnNewScavengeEventPrepared;

    const Brask::Guid& CurrentScavengeEventId() const { return _data.CurrentScavengeEventId(); }
    // The current event's asset; null when none is current or the list lacks it.
    HuntressScavengeEvent* CurrentScavengeEvent() const;
    HuntressScavengeModelData& SaveableData() override { return _data; }
    const HuntressScavengeModelData& Data() const { return _data; }
    HuntressScavengesData* ScavengesData() const { return _scavengesData; }
    LootDeliveryGeneratorModel* Generator() const { return _generator; }
    Gameplay::HuntressNpc* Huntress() const;

    // The chain rule after the claim of `previous`.
    void SetNextAvailableScavengeEvent(const SerializableGuid& previous);

    // IHuntressScavenges
    bool HasScavengeEventStarted(const SerializableGuid& eventId) const override;
    int GetAppliedResourceCount(const Brask::Guid& eventId, ItemId item) const override;
    // IHuntressItemSource
    bool CanCurrentEventProvide(ItemId item) const override;
    // IHuntressIdleLootSource: raised each time her delivery starts.
    Engine::Event<>& HuntressIdleLootSent() override { return _huntressIdleLootSent; }

    // The generator's three events, also for tests.
    void OnGenerationStarted(const SerializableGuid& delivery);
    void OnGenerationFinished(const SerializableGuid& delivery);
    void OnClaimed(const SerializableGuid& delivery);

    void Dispose() override;

protected:
    void OnDataLoaded() override;

private:
    bool IsHerDelivery(const SerializableGuid& delivery) const;
    void PrepareFirstEvent();
    void PrepareAndSetCurrent(const HuntressScavengeEvent* event);

    IModelsHolder& _models;
    SettingsModel* _settings = nullptr;
    HuntressScavengesData* _scavengesData = nullptr;
    LootDeliveryGeneratorModel* _generator = nullptr;
    ItemSourceModel* _itemSource = nullptr;
    Engine::Ref<Engine::Object> _huntress;
    HuntressScavengeModelData _data;
    Engine::Event<> _huntressIdleLootSent;
    Engine::Subscription _started;
    Engine::Subscription _finished;
    Engine::Subscription _claimed;
};

}  // namespace Tundralis
