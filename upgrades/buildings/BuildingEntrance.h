#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/ITriggerListener.h"

namespace Tundralis::Gameplay {

class Character;

// A trigger at a building's door that tells when the player character walks
// into it or out of it.
class BuildingTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(BuildingTrigger, Component)

    Engine::Event<Character*> CharacterEntered;
    Engine::Event<Character*> CharacterExited;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

// The way in: passing it puts the character inside.
class BuildingEntrance final : public BuildingTrigger {
public:
    ENGINE_CLASS(BuildingEntrance, BuildingTrigger)
};

// The way out: passing it puts the character outside.
class BuildingExit final : public BuildingTrigger {
public:
    ENGINE_CLASS(BuildingExit, BuildingTrigger)
};

}  // namespace Tundralis::Gameplay
