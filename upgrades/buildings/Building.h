#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class BuildingEntrance;
class BuildingExit;
class BuildingTrigger;
class Character;
class DestructibleObject;

// A building with an outside and an inside look: the inside shows while the
// player character is in it (walked in through an entrance, not yet out
// through an exit, not dead), the outside otherwise. It cannot be entered
// while a locking destructible object stands. The roof hides while the
// gameplay camera focuses one of its task items.
class Building final : public Engine::Component {
public:
    ENGINE_CLASS(Building, Component)

    // `_interior`, `_exterior`, `_entrances`, `_exits`, `_lockers`, `_roof`, `_taskItems`.
    void ReadFields(Engine::FieldReader& fields) override;

    // For buildings made by code (tests); before the object activates.
    void Setup(Engine::GameObject* interior, Engine::GameObject* exterior, std::vector<BuildingEntrance*> entrances,
               std::vector<BuildingExit*> exits, std::vector<DestructibleObject*> lockers, Engine::GameObject* roof,
               std::vector<Engine::Transform*> taskItems);

    bool IsCharacterInside() const { return _isCharacterInside; }
    // Any locker still standing.
    bool IsLocked() const;

    void OnCameraFocusStarted(Engine::Transform* transform);
    void OnCameraFocusEnded(Engine::Transform* transform);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCharacterEntered(Character* character);
    void OnCharacterExited(Character* character);
    void Leave();
    void ApplyLook();
    bool IsTaskItem(const Engine::Transform* transform) const;
    void DropDiedSubscription();

    Engine::Ref<Engine::GameObject> _interior;
    Engine::Ref<Engine::GameObject> _exterior;
    std::vector<Engine::Ref<BuildingEntrance>> _entrances;
    std::vector<Engine::Ref<BuildingExit>> _exits;
    std::vector<Engine::Ref<DestructibleObject>> _lockers;
    Engine::Ref<Engine::GameObject> _roof;
    std::vector<Engine::Ref<Engine::Transform>> _taskItems;
    bool _isCharacterInside = false;
    Engine::Ref<Character> _character;
    Engine::SubscriptionId _diedSubscription = 0;
    // Every door subscription, to remove on destruction.
    struct DoorSubscription {
        Engine::Ref<BuildingTrigger> door;
        bool entrance = false;
        Engine::SubscriptionId id = 0;
    };
    std::vector<DoorSubscription> _doorSubscriptions;
};

}  // namespace Tundralis::Gameplay
