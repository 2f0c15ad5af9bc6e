/*
 * Reports crafting in two ways: craft events are printed as they are raised, and the look of each
 * scene crafter is polled every frame. Listen fills the crafter list and subscribes to the model,
 * Frame prints a crafter whose look has changed since it was last recorded, and Unlisten empties
 * the list.
 */
#include "app/CraftTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "crafting/CraftModel.h"
#include "crafting/IMultiCrafter.h"
#include "crafting/MultiCrafter.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Host {

template class StateModelTopic<CraftModel>;

void CraftTopic::Frame() {
    StateModelTopic::Frame();
    for (Crafter& entry : _crafters) {
        const MultiCrafter* crafter = entry.crafter.Get();
        if (crafter == nullptr) continue;
        const ProcessingState look = LookOf(*crafter);
        if (look == entry.shown) continue;
        entry.shown = look;
        Print("crafter " + std::string(Brask::EnumName(crafter->CrafterId())) + " " + std::string(Brask::EnumName(look)));
    }
}

// The order of the checks sets the priority. With one workshop Complete and another InProgress the
// look is InProgress; once the second is Complete too, it becomes Complete. Idle is left when
// neither state is found.
ProcessingState CraftTopic::LookOf(const MultiCrafter& crafter) {
    if (crafter.CheckAnyWorkshopState(ProcessingState::InProgress)) return ProcessingState::InProgress;
    if (crafter.CheckAnyWorkshopState(ProcessingState::Complete)) return ProcessingState::Complete;
    return ProcessingState::Idle;
}

// Takes the crafters registered at this moment and skips those that are not a MultiCrafter. Their
// present look is stored unprinted, so the first line comes with the first change.
void CraftTopic::Listen(CraftModel& crafts, GameStateBase&) {
    for (IMultiCrafter* registered : SceneObjectsRegistry::GetAllConfigurable<IMultiCrafter>())
        if (auto* crafter = dynamic_cast<MultiCrafter*>(registered))
            _crafters.push_back({Engine::Ref<MultiCrafter>(crafter), LookOf(*crafter)});
    Keep(Engine::Subscription(crafts.CraftStarted(), [this, alive = Alive()](WorkshopId workshop, ItemId item) {
        // The record is looked up through Model() when the event arrives, so a handler run while
        // there is no model prints nothing.
        if (!alive || Model() == nullptr) return;
        const ICraftingItem* record = Model()->GetCraftingItem(workshop);
        // A workshop without a record still gets its line, with "x0" and "done at 0".
        Print("started " + ItemIdText(item) + " x" + std::to_string(record ? record->Count() : 0) + " at " +
              WorkshopIdText(workshop) + ", done at " + std::to_string(record ? record->CraftDoneTime() : 0));
    }));
    Keep(Engine::Subscription(crafts.CraftFinished(), [this, alive = Alive()](WorkshopId workshop, ItemId item) {
        if (alive) Print("finished " + ItemIdText(item) + " at " + WorkshopIdText(workshop));
    }));
    Keep(Engine::Subscription(crafts.CraftedItemsClaimed(), [this, alive = Alive()](WorkshopId workshop, ItemId item, int count) {
        if (alive) Print("claimed " + ItemIdText(item) + " x" + std::to_string(count) + " at " + WorkshopIdText(workshop));
    }));
}

void CraftTopic::Unlisten() { _crafters.clear(); }

}  // namespace Tundralis::Host
