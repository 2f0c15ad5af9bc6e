#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Template;
class Transform;
}  // namespace Engine

namespace Brask {

// Copies of templates made ahead of the frame that needs them. They wait
// inactive under the parent they were made under; a taken one is placed
// under its holder as a copy made there on the spot would be (local
// placement kept, active, woken then), so what the holder shows is the same.
class SpareInstances {
public:
    // One more copy of `original`, inactive under `parent`.
    void Make(const Engine::Template& original, Engine::Transform* parent);
    // The oldest waiting copy of `original`, moved under `holder`; a new copy
    // there when none waits.
    Engine::GameObject* Take(const Engine::Template& original, Engine::Transform* holder);

    int WaitingCount() const { return static_cast<int>(_waiting.size()); }
    // Copies made ahead so far, taken ones included.
    int MadeCount() const { return _made; }

private:
    struct Spare {
        const Engine::Template* original = nullptr;
        Engine::Ref<Engine::GameObject> object;
    };
    std::vector<Spare> _waiting;
    int _made = 0;
};

}  // namespace Brask
