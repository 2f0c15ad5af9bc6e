#pragma once

namespace Tundralis::Gameplay {

class DestructibleObject;

// A destructible object with the id story tasks know it by. Fixed once made;
// it refers to the object and does not own it.
class DestructibleObjectTaskInfo {
public:
    DestructibleObjectTaskInfo(int idForTasks, DestructibleObject* destructibleObject)
        : _idForTasks(idForTasks), _destructibleObject(destructibleObject) {}

    int IdForTasks() const { return _idForTasks; }
    DestructibleObject* GetDestructibleObject() const { return _destructibleObject; }

private:
    int _idForTasks;
    DestructibleObject* _destructibleObject;
};

}  // namespace Tundralis::Gameplay
