/*
 * Reports the state of each StateChangeableObject in the current game state, first as a baseline
 * and then on change. Listen, which runs once IsReady finds the objects loaded and not empty,
 * stores a weak reference with the index it prints; Frame compares the live index with that
 * record. Unlisten empties the list on a state switch, so the next state starts afresh.
 */
#include "app/StateObjectsTopic.h"

#include <string>

#include "app/StateModelTopicFind.h"
#include "platform/core/GameObject.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::SceneStateChangableObjectsModel>;

bool StateObjectsTopic::IsReady(const Gameplay::SceneStateChangableObjectsModel& objects) const {
    // The objects are found once the model's data has loaded, a little after the model itself.
    return objects.IsLoaded() && !objects.SceneObjects().empty();
}

void StateObjectsTopic::PrintState(const StateChangeableObject& object) {
    const Engine::GameObject* owner = object.GetGameObject();
    Print((owner != nullptr ? owner->GetName() : std::string("?")) + " state " +
          std::to_string(object.CurrentStateIndex()) + (object.MaxState() ? " (last)" : ""));
}

void StateObjectsTopic::Listen(Gameplay::SceneStateChangableObjectsModel& objects, GameStateBase&) {
    for (ISceneStateChangableObject* scene : objects.SceneObjects()) {
        auto* object = dynamic_cast<StateChangeableObject*>(scene);
        // Scene objects of another class have no index to poll here and are left out.
        if (object == nullptr) continue;
        _objects.push_back({Engine::Ref<StateChangeableObject>(object), object->CurrentStateIndex()});
        PrintState(*object);
    }
}

// Polled through weak references: the objects leave with their scene,
// whenever that is.
void StateObjectsTopic::Frame() {
    // The base call comes first: it may run Listen, which fills the list walked below.
    StateModelTopic::Frame();
    for (Watched& entry : _objects) {
        const StateChangeableObject* object = entry.object.Get();
        // A move from 1 to 3 between two frames prints one line, for 3.
        if (object == nullptr || object->CurrentStateIndex() == entry.shown) continue;
        entry.shown = object->CurrentStateIndex();
        PrintState(*object);
    }
}

void StateObjectsTopic::Unlisten() { _objects.clear(); }

}  // namespace Tundralis::Host
