/*
 * Moves reserved resources between the player's inventory and the stored cargo data, and records
 * what is spent while a segment runs. Start and resume both go through PutInAndCount, which adds
 * the remainders and subscribes to inventory changes; RemoveCargoFromInventory undoes both. A flag
 * per segment in ExpeditionCargo ties the two together, so a remainder goes in once and comes out
 * once even if either is called twice in a row. Losses are booked on whichever expedition and
 * segment the controller names as chosen at that moment, so the choice must not change while use
 * is counted.
 */
#include "expeditions/hub/ExpeditionsCargoModel.h"

#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Gameplay {

namespace {

std::string CargoIdText(const SerializableGuid& id) { return id.Value.value_or(""); }

}  // namespace

ExpeditionsCargoModel::ExpeditionsCargoModel(InventoryModel& inventory, const ExpeditionsControllerModel& controller,
                                             const ExpeditionsCollection* collection)
    : _inventory(inventory), _controller(controller), _data(collection) {}

ExpeditionsCargoModel::~ExpeditionsCargoModel() { Dispose(); }

void ExpeditionsCargoModel::AddReservedData(const SerializableGuid& expedition, const SerializableGuid& segment,
                                            ItemId item, std::int32_t count, const std::string& source) {
    _data.AddReservedResourceToData(expedition, segment, item, count);
    _inventory.Remove(item, count, source);
}

void ExpeditionsCargoModel::RemoveReservedData(const SerializableGuid& expedition, const SerializableGuid& segment,
                                               ItemId item, std::int32_t count, const std::string& source) {
    _data.RemoveReservedResourceData(expedition, segment, item, count);
    _inventory.Add(item, count, source);
}

// Only the records go: unlike RemoveReservedData, this adds nothing to the inventory.
void ExpeditionsCargoModel::RemoveAllReservedData(const SerializableGuid& expedition, const SerializableGuid& segment) {
    _data.RemoveAllReservedData(expedition, segment);
}

std::int32_t ExpeditionsCargoModel::GetCountOfReservedDataForExpedition(const SerializableGuid& expedition,
                                                                        const SerializableGuid& segment,
                                                                        ItemId item) const {
    return _data.GetCountOfReservedDataForExpedition(expedition, segment, item);
}

void ExpeditionsCargoModel::PutIn(const std::vector<CargoData>& list) {
    for (const CargoData& entry : list) {
        const std::int32_t remainder = entry.Remainder();
        // An entry with nothing left is skipped, so the inventory is never asked to add zero or a
        // negative amount.
        if (remainder > 0) _inventory.Add(entry.ItemId, remainder, ReservingSource);
    }
}

void ExpeditionsCargoModel::ExpeditionStarted(const SerializableGuid& expedition, const SerializableGuid& segment) {
    PutInAndCount(expedition, segment, MissingOnStartMessage);
}

void ExpeditionsCargoModel::PutInAndCount(const SerializableGuid& expedition, const SerializableGuid& segment,
                                          const char* missingMessage) {
    std::vector<CargoData>* list = _data.GetExpeditionCargo(expedition, segment);
    if (list == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(missingMessage, CargoIdText(expedition)));
        return;
    }
    // GetCargo cannot return null here: GetExpeditionCargo hands out a list only for an expedition
    // that GetCargo finds.
    ExpeditionCargo* cargo = _data.GetCargo(expedition);
    // The flag stops a second call from adding the same cargo again: with 10 left, two calls in a
    // row still add 10. The subscription below is renewed either way.
    if (!cargo->IsInInventory(segment)) {
        PutIn(*list);
        cargo->SetInInventory(segment, true);
    }
    _itemChanged = Engine::Subscription(_inventory.ItemChanged, [this](ItemId item, int delta, const std::string&) {
        OnInventoryItemChanged(item, delta);
    });
}

void ExpeditionsCargoModel::OnInventoryItemChanged(ItemId item, int delta) {
    // Gains are ignored and a loss is stored as a positive amount: a delta of -3 books 3 as used.
    if (delta >= 0) return;
    const SerializableGuid expedition = _controller.ChoosenExpeditionID();
    const SerializableGuid segment = _controller.ChoosenSegmentID();
    _data.AddUsedResourceToData(expedition, segment, item, -delta);
}

void ExpeditionsCargoModel::RemoveCargoFromInventory(const SerializableGuid& expedition, const SerializableGuid& segment) {
    // Counting stops before the removals below, which would otherwise be booked as resources the
    // player spent.
    _itemChanged.Reset();
    std::vector<CargoData>* list = _data.GetExpeditionCargo(expedition, segment);
    if (list == nullptr) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(MissingMessage, CargoIdText(expedition)));
        return;
    }
    ExpeditionCargo* cargo = _data.GetCargo(expedition);
    // Cargo that a pause has already taken out must not be removed again, or the player would lose
    // items of their own.
    if (!cargo->IsInInventory(segment)) return;
    for (const CargoData& entry : *list) {
        const std::int32_t remainder = entry.Remainder();
        if (remainder > 0) _inventory.Remove(entry.ItemId, remainder, ReservingSource);
    }
    cargo->SetInInventory(segment, false);
}

void ExpeditionsCargoModel::BringBackCargoToInventory(const SerializableGuid& expedition, const SerializableGuid& segment) {
    PutInAndCount(expedition, segment, MissingMessage);
}

void ExpeditionsCargoModel::ExpedititonEnded(const SerializableGuid& expedition, const SerializableGuid& segment) {
    RemoveCargoFromInventory(expedition, segment);
}

void ExpeditionsCargoModel::RemoveStrandedCargo() {
    for (auto& [expedition, cargo] : _data.ExpeditionsCargoDatas()) {
        // A copy, because RemoveCargoFromInventory changes the in-inventory mark of the segment
        // while this loop runs.
        const std::vector<SerializableGuid> stranded = cargo.SegmentsInInventory;
        for (const SerializableGuid& segment : stranded) {
            Brask::BraskLogger::Log("[Cargo event] Cargo of an interrupted run taken out of the inventory");
            RemoveCargoFromInventory(expedition, segment);
        }
    }
}

// Ends the counting only: cargo still in the inventory stays there with its flag set.
void ExpeditionsCargoModel::Dispose() { _itemChanged.Reset(); }

}  // namespace Tundralis::Gameplay
