/*
 * Defines the life cycle that enemy components share: Awake applies the startup flag, Init stores
 * the owner and the spawn's values, and Dispose switches off what was not active at startup.
 * Overrides should call the base versions, or Owner() and Values() stay unset.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {
class BehaviourTreeOwner;
}

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;
class EnemyEventController;
class EnemySettings;

// Base of every enemy component (movement, animation, sounds, view, ...).
// Field `_activeAtStartup`: active when created and never deactivated by Dispose.
class EnemyComponent : public Engine::Component {
public:
    ENGINE_CLASS(EnemyComponent, Component)

    // What a spawn hands every active component.
    struct InitValues {
        Enemy* enemy = nullptr;
        EnemySettings* Config = nullptr;
        Engine::BehaviourTreeOwner* BehaviorTree = nullptr;
        EnemyEventController* Events = nullptr;
        Character* character = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;

    virtual void Init(InitValues& values);
    virtual void Dispose();

    bool IsComponentActive() const { return _isComponentActive; }
    // Use this rather than SetEnabled alone, which would leave IsComponentActive() with the old
    // answer.
    void SetIsComponentActive(bool active);
    void ActivateComponent() { SetIsComponentActive(true); }
    void DeactivateComponent() { SetIsComponentActive(false); }
    bool ActiveAtStartup() const { return _activeAtStartup; }
    // Only stores the flag; it takes effect at the next Awake or Dispose.
    void SetActiveAtStartup(bool active) { _activeAtStartup = active; }

    // Null until Init has run; the base Dispose does not clear it.
    Enemy* Owner() const { return _owner; }
    const InitValues& Values() const { return _initValues; }

protected:
    bool _activeAtStartup = false;
    Enemy* _owner = nullptr;
    InitValues _initValues;

private:
    bool _isComponentActive = false;
};

}  // namespace Tundralis::Gameplay::Enemies
