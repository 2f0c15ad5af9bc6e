/*
 * Keeps the defended buildings as entries that join an object with its two subscriptions, so that
 * removing an entry also ends the forwarding of its reports. StartDefense and FinishDefense put
 * their events around adding and removing, while a destroyed building leaves through OnDestroyed.
 * Objects are held by plain pointer and not owned, so a building has to be removed before it is
 * freed.
 */
#include "combat/population/ObjectDefenseModel.h"

#include <algorithm>

namespace Tundralis::Gameplay {

ObjectDefenseModel::ObjectDefenseModel() = default;

ObjectDefenseModel::~ObjectDefenseModel() { Dispose(); }

bool ObjectDefenseModel::AddObject(IDefenseObject& object) {
    const DefenseObjectId id = object.Id();
    // The id decides, not the address: a different object with an id already in use is refused.
    if (GetCurrentDefenseObject(id) != nullptr) return false;
    Entry entry{id, &object, {}, {}};
    entry.destroyed = Engine::Subscription(object.Destroyed(), [this](DefenseObjectId destroyed) { OnDestroyed(destroyed); });
    entry.healthChanged = Engine::Subscription(
        object.HealthChanged(), [this](DefenseObjectId changed, float ratio) { _objectHealthChanged.Raise(changed, ratio); });
    _currentDefenseObjects.push_back(std::move(entry));
    return true;
}

bool ObjectDefenseModel::StartDefense(IDefenseObject& object) {
    const bool added = AddObject(object);
    if (added) _defenseStarted.Raise(object.Id());
    return added;
}

void ObjectDefenseModel::FinishDefense(IDefenseObject& object) {
    const DefenseObjectId id = object.Id();
    RemoveObject(id);
    _defenseFinished.Raise(id);
}

void ObjectDefenseModel::RemoveObject(DefenseObjectId id) {
    std::erase_if(_currentDefenseObjects, [id](const Entry& entry) { return entry.id == id; });
}

IDefenseObject* ObjectDefenseModel::GetCurrentDefenseObject(DefenseObjectId id) const {
    for (const Entry& entry : _currentDefenseObjects)
        if (entry.id == id) return entry.object;
    return nullptr;
}

std::vector<IDefenseObject*> ObjectDefenseModel::CurrentDefenseObjects() const {
    std::vector<IDefenseObject*> objects;
    objects.reserve(_currentDefenseObjects.size());
    for (const Entry& entry : _currentDefenseObjects) objects.push_back(entry.object);
    return objects;
}

// The building is gone from the defence: ObjectDestroyed, and no DefenseFinished.
void ObjectDefenseModel::OnDestroyed(DefenseObjectId id) {
    // Removed before the event goes out, so a handler that asks IsObjectDefenseActive no longer
    // finds this building counted.
    RemoveObject(id);
    _objectDestroyed.Raise(id);
}

void ObjectDefenseModel::Dispose() { _currentDefenseObjects.clear(); }

}  // namespace Tundralis::Gameplay
