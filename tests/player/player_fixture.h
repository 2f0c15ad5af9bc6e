#pragma once

#include <string>
#include <vector>

#include "crafting/IInteractable.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {

constexpr float kDelta = 1.0f / 90.0f;

// An interactable that answers true and writes nothing itself.
class Interactable : public Engine::Component, public Tundralis::Gameplay::IInteractable {
public:
    bool IsInteractable() const override { return true; }
};

// A fresh world with a ground and an avatar made as the template makes it
// (controller, health, character), hidden until spawned.
class PlayerFixture {
public:
    PlayerFixture() {
        auto* ground = Engine::GameObject::Create("Ground");
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
        avatar = Engine::GameObject::Create("Avatar");
        controller = avatar->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        health = avatar->AddComponent<Tundralis::Gameplay::Health>();
        character = avatar->AddComponent<Tundralis::Gameplay::Character>();
    }

    // A trigger box named `name` at `position` with `interactables` interactables on it.
    Engine::BoxCollider* MakeTrigger(const std::string& name, glm::vec3 position, int interactables,
                                     std::vector<Interactable*>* made = nullptr) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        for (int i = 0; i < interactables; ++i) {
            auto* interactable = object->AddComponent<Interactable>();
            if (made != nullptr) made->push_back(interactable);
        }
        return box;
    }

    Tests::TestHost host;
    Engine::GameObject* avatar = nullptr;
    Engine::CharacterController* controller = nullptr;
    Tundralis::Gameplay::Health* health = nullptr;
    Tundralis::Gameplay::Character* character = nullptr;
};

}  // namespace PlayerTests
