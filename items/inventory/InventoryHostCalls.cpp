/*
 * Lets the host's scripted input change the running inventory; the arguments are checked before
 * the inventory is looked up, and a failure at either point throws with nothing changed.
 */
#include "items/inventory/InventoryHostCalls.h"

#include <stdexcept>
#include <string>

#include "items/ItemId.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/HostCalls.h"
#include "platform/core/Runtime.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis {

namespace {

InventoryModel& RunningInventory() {
    // With no runtime, or no holder that has the inventory, control falls through to the throw, so
    // the caller gets a live reference or an exception.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        for (PersistentModelsHolder* holder : runtime->FindObjectsOfType<PersistentModelsHolder>())
            if (InventoryModel* inventory = holder->Get<InventoryModel>(true)) return *inventory;
    throw std::runtime_error("the inventory is not loaded yet");
}

void AddItem(const Engine::FieldReader& args) {
    const std::string name = args.String("item");
    ItemId id{};
    if (!TryParseItemId(name, id) || id == ItemId::Undefined || ItemIdName(id).empty()) throw std::invalid_argument("unknown item '" + name + "'");
    // A call without an amount means 1; the sign picks the operation below, so -3 becomes a Remove
    // of 3.
    const int amount = args.Int("amount", 1);
    if (amount == 0) throw std::invalid_argument("amount must not be 0");
    InventoryModel& inventory = RunningInventory();
    if (amount > 0) inventory.Add(id, amount, "HostCall");
    else inventory.Remove(id, -amount, "HostCall");
}

}  // namespace

void RegisterInventoryHostCalls() { Engine::HostCalls::Register("AddItem", AddItem); }

}  // namespace Tundralis
