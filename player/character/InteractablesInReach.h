#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {
class Collider;
}

namespace Tundralis::Gameplay {

class IInteractable;

// The interactables whose colliders lie within a radius, scanned on demand
// into a fixed buffer of 32 (colliders beyond it are not seen in that scan):
// `entered` once when a collider comes into reach, `exited` on the first scan
// that no longer finds it. A collider or interactable destroyed meanwhile
// leaves quietly. Nothing is allocated per scan. Enemies and the dog reach
// doors and links this way. A scan from where the last one was, while
// nothing near changed and no collider it found without an interactable got
// one, would find what that one found: it does nothing.
class InteractablesInReach {
public:
    static constexpr std::size_t BufferSize = 32;
    using Handler = std::function<void(IInteractable&)>;

    InteractablesInReach(Handler entered, Handler exited);

    void Scan(const glm::vec3& center, float radius);
    // The colliders in reach now.
    std::size_t ActiveCount() const { return _activeColliders.size(); }

private:
    struct Active {
        Engine::Collider* collider = nullptr;
        Engine::Ref<Engine::Collider> alive;
        IInteractable* interactable = nullptr;
        // The interactable's component, so a destroyed one is never reported.
        Engine::Ref<Engine::Object> owner;
    };
    bool Found(const Engine::Collider* collider) const;
    const Active* FindActive(const Engine::Collider* collider) const;

    Handler _entered;
    Handler _exited;
    std::array<Engine::Collider*, BufferSize> _results{};
    // In the order they came into reach.
    std::vector<Active> _activeColliders;
    std::vector<Engine::Collider*> _foundThisScan;
    std::vector<Active> _toRemoveThisScan;
    // What the last scan depended on.
    struct KeptScan {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
        Engine::PhysicsWorld::Mark mark;
        std::uint64_t hierarchy = 0;  // GameObject::HierarchyVersion() the found colliders were asked at
        std::size_t withoutInteractable = 0;
        std::array<Engine::Collider*, BufferSize> without{};  // found, with no interactable then
    };
    bool SameAsLastScan(const glm::vec3& center, float radius);
    KeptScan _kept;
};

}  // namespace Tundralis::Gameplay
