/*
 * Builds a dog for movement and animation tests without going through a spawn. Constructing the
 * rig writes the animator controller into the test content, puts the parts on one game object and
 * connects them, after which tests reach each part through a pointer. The game object owns the
 * parts and the rig does not, so the pointers are good only while that object lives, and the end
 * of the rig does not remove the dog.
 */
#pragma once

#include <string>

#include "combat/enemies/BlockableNavmeshMover.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "tests/combat/RecordingMover.h"
#include "tests/support/TestHost.h"

namespace CompanionTests {

// The dog's animator parameters as its controller declares them.
inline constexpr const char* kDogController = R"({
  "name": "Dog",
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "LayDown", "type": "Bool"},
                 {"name": "SitDown", "type": "Trigger"}, {"name": "StandUp", "type": "Trigger"},
                 {"name": "Sitting", "type": "Bool"}, {"name": "IdleInterruption", "type": "Trigger"},
                 {"name": "IdleInterruptionIndex", "type": "Float", "default": 5},
                 {"name": "SittingPetIndex", "type": "Int", "default": 5},
                 {"name": "CanPetWhileSleeping", "type": "Float"}, {"name": "Pet", "type": "Trigger"},
                 {"name": "Digging", "type": "Bool"}, {"name": "MeleeAttack", "type": "Trigger"},
                 {"name": "RangeAttack", "type": "Trigger"}, {"name": "GetOnVehicle", "type": "Bool"},
                 {"name": "DrivingSideLean", "type": "Float"}, {"name": "IsSearchingForLoot", "type": "Bool"},
                 {"name": "CombatBarkNoTarget", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})";

// A dog's moving parts on one object: a recording mover under the holdable
// layer, the animator with the dog's parameters, a rigid body, and the
// movement wrapper and animation wired to each other.
struct DogRig {
    explicit DogRig(Tests::TestHost& host, const glm::vec3& at = glm::vec3(0.0f)) {
        using namespace Tundralis::Gameplay;
        // Must come before the controller is loaded below, which reads the same path.
        host.WriteContent("animation/Dog.controller.json", kDogController);
        object = Engine::GameObject::Create("Dog");
        // Placed before any part is added, so the parts start out at the requested position.
        object->GetTransform().SetPosition(at);
        // Parts are added from the bottom up: the mover first, then the layer that can block it,
        // then the pathfinding that works on top.
        mover = object->AddComponent<CombatTests::RecordingMover>();
        blockable = object->AddComponent<Enemies::BlockableNavmeshMover>();
        animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Dog.controller.json"));
        body = object->AddComponent<Engine::Rigidbody>();
        // The rig has no ground, so with gravity the body would fall while a test steps its
        // frames.
        body->SetUseGravity(false);
        pathfinding = object->AddComponent<Companion::CompanionPathfindingBehaviour>();
        animation = object->AddComponent<Companion::CompanionAnimation>();
        // The animation and the pathfinding refer to each other, so both have to exist before
        // either is given the other.
        animation->SetUp(animator, pathfinding, body);
        pathfinding->SetAnimation(animation);
    }

    Engine::GameObject* object = nullptr;
    CombatTests::RecordingMover* mover = nullptr;
    Tundralis::Gameplay::Enemies::BlockableNavmeshMover* blockable = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Rigidbody* body = nullptr;
    Tundralis::Gameplay::Companion::CompanionPathfindingBehaviour* pathfinding = nullptr;
    Tundralis::Gameplay::Companion::CompanionAnimation* animation = nullptr;
};

}  // namespace CompanionTests
