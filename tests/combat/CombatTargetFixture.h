#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"

namespace CombatTests {

using Tundralis::Gameplay::Enemies::CombatDamage;

// A hittable object that records what reaches it: its own main part, a
// sphere collider on its object, and as much health as a test gives it.
class TestTarget : public Engine::Component,
                   public Tundralis::Gameplay::Enemies::ICombatTarget,
                   public Tundralis::Gameplay::Enemies::IDamageablePart {
public:
    ENGINE_CLASS(TestTarget, Component)

    struct Hit {
        // One ApplyDamage call with its arguments as they arrived, in call order within `hits`.
        float value;
        bool isRanged;
        bool shouldForceEncounter;
        bool shouldDrop;
    };

    Engine::Transform* Transform() const override { return GetTransform(); }
    // Health of exactly 0 counts as dead.
    bool IsAlive() const override { return health > 0.0f; }
    // The interface wants a mutable part from a const method, hence the cast. Owner does the same,
    // so going from target to part and back ends at this object.
    IDamageablePart* MainDamageablePart() const override { return const_cast<TestTarget*>(this); }
    // Code under test has to cope with a target that has no UI owner; the health, capsule and
    // rigidbody below are null too.
    Tundralis::UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override { return nullptr; }
    Tundralis::Gameplay::VisualEffectType DamageReceivedEffect() const override {
        return Tundralis::Gameplay::VisualEffectType::None;
    }
    Tundralis::Gameplay::IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return nullptr; }
    void ApplyDamage(const CombatDamage& damage, bool isRanged, bool force, bool drop) override {
        hits.push_back({damage.Value, isRanged, force, drop});
        // Nothing is clamped or refused: health can fall below 0, and hits on a dead target are
        // still recorded.
        health -= damage.Value;
    }
    void ReactToSniperHit() override {}
    void Flash() override { ++flashes; }

    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    ICombatTarget* Owner() const override { return const_cast<TestTarget*>(this); }
    // No part multiplier, so a recorded value can be compared with the base damage directly.
    float GetDamageForPart(float baseDamage) const override { return baseDamage; }
    void ResolveAdditionalEvents(Tundralis::IModelsHolder&, const glm::vec3&) override {}

    float health = 100.0f;
    std::vector<Hit> hits;
    int flashes = 0;
};

// A target at `position` with a sphere of `radius` on `layer`, `center` above its position.
inline TestTarget* MakeTarget(const std::string& name, const glm::vec3& position, float radius = 0.4f, int layer = 0,
                              const glm::vec3& center = glm::vec3(0.0f)) {
    auto* object = Engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter(center);
    return object->AddComponent<TestTarget>();
}

}  // namespace CombatTests
