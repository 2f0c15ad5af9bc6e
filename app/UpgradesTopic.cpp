/*
 * Prints the restored levels once, then a line for each state change with the level read at that
 * moment. Listen runs only after IsReady sees the model loaded, since it goes through the restored
 * levels a single time per state.
 */
#include "app/UpgradesTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis::Host {

// Supplies the TryListen that the class template only declares; without it the topic would not
// link.
template class StateModelTopic<UpgradableObjectsModel>;

bool UpgradesTopic::IsReady(const UpgradableObjectsModel& objects) const { return objects.IsLoaded(); }

void UpgradesTopic::Listen(UpgradableObjectsModel& objects, GameStateBase&) {
    for (const auto& restored : objects.RestoredLevels())
        Print("restored " + UpgradableObjectIdName(restored.first) + " at level " + std::to_string(restored.second));
    Keep(Engine::Subscription(objects.UpgradableObjectStateChanged(),
                              [this, alive = Alive()](UpgradableObjectId id, UpgradableObjectState state) {
        if (!alive || Model() == nullptr) return;
        const UpgradableObjectData* object = Model()->GetUpgradableObject(id, true);
        // An id with no data still prints, as level 0 and without a finish time.
        Print(UpgradableObjectIdName(id) + " " + std::string(Brask::EnumName(state)) + " at level " +
              std::to_string(object != nullptr ? object->Level() : 0) +
              (state == UpgradableObjectState::Upgrading && object != nullptr
                   ? ", done at " + std::to_string(object->UpgradeDoneTime())
                   : std::string()));
    }));
}

}  // namespace Tundralis::Host
