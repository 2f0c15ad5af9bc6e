#pragma once

#include <cstdint>
#include <string>

#include "expeditions/hub/ExpeditionsCargoModelData.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "tasks/expedition_tasks/IExpeditionsCargo.h"

namespace Tundralis {
class InventoryModel;
}

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;
class ExpeditionsCollection;

// The resources reserved for expedition segments. Reserving takes them out of
// the inventory; while the segment runs they are back in it and what the
// player spends of them is counted; what is left goes out again at a pause,
// an advert and the exit, and comes back after a pause or advert.
class ExpeditionsCargoModel final : public ModelBase, public Brask::IDisposable, public Expeditions::IExpeditionsCargo {
public:
    static constexpr const char* ReservingSource = "ReservingExpeditionResources";
    static inline const char* const MissingOnStartMessage = "Sth went wrong cargo for the expedition {0} don't exists";
    static inline const char* const MissingMessage = "Cargo data for the expedition {0} don't exists";

    ExpeditionsCargoModel(InventoryModel& inventory, const ExpeditionsControllerModel& controller,
                          const ExpeditionsCollection* collection);
    ~ExpeditionsCargoModel() override;

    ModelDataBase& SaveableData() override { return _data; }
    ExpeditionsCargoModelData& Data() { return _data; }

    void AddReservedData(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item,
                         std::int32_t count, const std::string& source);
    void RemoveReservedData(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item,
                            std::int32_t count, const std::string& source);
    void RemoveAllReservedData(const SerializableGuid& expedition, const SerializableGuid& segment);
    std::int32_t GetCountOfReservedDataForExpedition(const SerializableGuid& expedition,
                                                     const SerializableGuid& segment, ItemId item) const override;

    // The segment has loaded: its remainder into the inventory, use counted from now.
    void ExpeditionStarted(const SerializableGuid& expedition, const SerializableGuid& segment);
    // Counting stops, the remainder leaves the inventory.
    void RemoveCargoFromInventory(const SerializableGuid& expedition, const SerializableGuid& segment);
    // The remainder comes back, counting resumes.
    void BringBackCargoToInventory(const SerializableGuid& expedition, const SerializableGuid& segment);
    void ExpedititonEnded(const SerializableGuid& expedition, const SerializableGuid& segment);
    // At a hub start: a remainder still in the inventory (the game closed
    // during a run) is taken out, so a resumed run never adds it twice.
    void RemoveStrandedCargo();

    bool IsCountingUse() const { return _itemChanged.IsActive(); }

    void Dispose() override;

private:
    void PutIn(const std::vector<CargoData>& list);
    // The remainder into the inventory unless it is in already, then use is counted.
    void PutInAndCount(const SerializableGuid& expedition, const SerializableGuid& segment, const char* missingMessage);
    void OnInventoryItemChanged(ItemId item, int delta);

    InventoryModel& _inventory;
    const ExpeditionsControllerModel& _controller;
    ExpeditionsCargoModelData _data;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis::Gameplay
