#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

class Runtime;
class Collider;
class CharacterController;

// The enabled colliders of one runtime and the trigger contacts between them.
// Each runtime gets one on first use, stepped by a frame hook before Update
// (as a host engine runs its physics before the scripts) and owned by that
// hook. A step tests every character controller against every trigger:
// new contacts enter, kept ones stay, lost ones exit; a collider that is
// disabled or destroyed drops its contacts without an exit, as the engine
// does. Nothing is allocated in steady state.
class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world (made on first use); null without a runtime.
    static PhysicsWorld* Current();
    static PhysicsWorld& For(Runtime& runtime);
    // The runtime's world if it has one (and it is not going away).
    static PhysicsWorld* Find(const Runtime& runtime);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    // One step of trigger contacts.
    void Step();
    size_t ContactCount() const { return _contacts.size(); }

private:
    struct RuntimeTag {};
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
        std::uint64_t seenStep = 0;
    };

    PhysicsWorld(Runtime& runtime, RuntimeTag);
    void Notify(Collider& on, Collider& other, int kind);
    void DropContactsOf(const Collider& collider);

    Runtime* _runtime;
    std::vector<Collider*> _colliders;
    std::vector<Contact> _contacts;
    std::uint64_t _step = 0;
    bool _stepping = false;
};

}  // namespace Engine
