#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"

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
// doors and links this way.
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
};

}  // namespace Tundralis::Gameplay
