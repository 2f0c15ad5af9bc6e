/*
 * Prints idle-loot cycles as they finish, are claimed or are skipped, from the model's events. A
 * claim's items come from another source, the inventory's ItemChanged, and gather in _claimedItems
 * until Claimed prints them. The inventory changes must therefore be raised before Claimed for the
 * amounts to appear with their claim.
 */
#include "app/IdleLootTopic.h"

#include "app/StateModelTopicFind.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "items/inventory/InventoryModel.h"

namespace Tundralis::Host {

template class StateModelTopic<IdleLootModel>;

namespace {
std::string GroupName(IdleLootGeneratorGroupId group) { return std::string(Brask::EnumName(group)); }
}  // namespace

void IdleLootTopic::Listen(IdleLootModel& idle, GameStateBase& state) {
    Keep(Engine::Subscription(idle.FinishedGenerating, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (alive) Print("finished " + GroupName(group));
    }));
    Keep(Engine::Subscription(idle.Claimed, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (!alive || Model() == nullptr) return;
        const auto* record = Model()->GetGeneratorGroup(group);
        // An empty list prints "nothing", and a group without a record prints 0 as its time.
        Print("claimed " + GroupName(group) + ":" + (_claimedItems.empty() ? std::string(" nothing") : _claimedItems) +
              ", next done at " + std::to_string(record != nullptr ? record->DoneTime() : 0));
        // Emptied after printing, so the next claim does not repeat these items.
        _claimedItems.clear();
    }));
    Keep(Engine::Subscription(idle.TimeSkipped, [this, alive = Alive()](IdleLootGeneratorGroupId group) {
        if (!alive || Model() == nullptr) return;
        const auto* record = Model()->GetGeneratorGroup(group);
        Print("skipped " + GroupName(group) + ", done at " + std::to_string(record != nullptr ? record->DoneTime() : 0));
    }));
    // Without an inventory model the topic still works, but its claims read "nothing".
    if (auto* inventory = state.Get<InventoryModel>(true))
        Keep(Engine::Subscription(inventory->ItemChanged, [this, alive = Alive()](ItemId item, int delta,
                                                                                 const std::string& source) {
            if (alive && source == "IdleLootReward") _claimedItems += " " + ItemIdText(item) + " x" + std::to_string(delta);
        }));
}

}  // namespace Tundralis::Host
