#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerListener.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/player/player_fixture.h"

namespace WorldTests {

constexpr glm::vec3 Outside{20.0f, 0.0f, 0.0f};

// Counts the physics contacts its object's trigger reports.
class ContactCounter : public Engine::Component, public Engine::ITriggerListener {
public:
    void OnTriggerEnter(Engine::Collider&) override { ++enters; }
    void OnTriggerStay(Engine::Collider&) override { ++stays; }
    void OnTriggerExit(Engine::Collider&) override { ++exits; }
    int enters = 0;
    int stays = 0;
    int exits = 0;
};

// The player's avatar in a fresh world, spawned outside every trigger, and
// trigger boxes to walk into.
class WorldFixture : public PlayerTests::PlayerFixture {
public:
    WorldFixture() {
        Tundralis::SceneObjectsRegistry::Clear();
        character->GetTransform()->SetPosition(Outside);
        character->Init(100.0f);
        avatar->SetActive(true);
        character->ActivateInteraction();
        host.StepFrames(1);
    }
    ~WorldFixture() { Tundralis::SceneObjectsRegistry::Clear(); }

    // An active 2 m trigger box at `position` with a T on it.
    template <typename T>
    T* MakeTriggerWith(const std::string& name, glm::vec3 position, Engine::GameObject** made = nullptr) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        if (made != nullptr) *made = object;
        return object->AddComponent<T>();
    }

    // Moves the avatar and lets the physics see it.
    void WalkTo(glm::vec3 position, int frames = 2) {
        character->GetTransform()->SetPosition(position);
        host.StepFrames(frames);
    }
};

}  // namespace WorldTests
