#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"

namespace Engine {

namespace {

// Process-wide, single-threaded: the world of each live runtime.
struct RuntimeEntry {
    const Runtime* runtime;
    PhysicsWorld* world;
};
std::vector<RuntimeEntry>& Worlds() {
    static std::vector<RuntimeEntry> entries;
    return entries;
}

constexpr size_t kReserved = 256;
enum Kind { Enter = 0, Stay = 1, Exit = 2 };

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime, RuntimeTag) : _runtime(&runtime) {
    _colliders.reserve(kReserved);
    _contacts.reserve(kReserved);
}

PhysicsWorld::~PhysicsWorld() {
    auto& entries = Worlds();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const RuntimeEntry& entry) { return entry.world == this; }),
                  entries.end());
}

PhysicsWorld* PhysicsWorld::Find(const Runtime& runtime) {
    for (const RuntimeEntry& entry : Worlds())
        if (entry.runtime == &runtime) return entry.world;
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime == nullptr ? nullptr : &For(*runtime);
}

PhysicsWorld& PhysicsWorld::For(Runtime& runtime) {
    if (PhysicsWorld* found = Find(runtime)) return *found;
    // The hook owns the world: it goes with the runtime's hooks, before the
    // scenes are torn down, so colliders disabled then find no world.
    std::shared_ptr<PhysicsWorld> owned(new PhysicsWorld(runtime, RuntimeTag{}));
    PhysicsWorld* world = owned.get();
    Worlds().push_back(RuntimeEntry{&runtime, world});
    runtime.AddFrameHook(FramePhase::BeforeUpdate, [owned = std::move(owned)] { owned->Step(); });
    return *world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) != _colliders.end()) return;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = std::find(_colliders.begin(), _colliders.end(), &collider);
    if (it != _colliders.end()) {
        // During a step the slot is emptied and compacted afterwards, so the
        // step's index walk stays valid.
        if (_stepping) *it = nullptr;
        else _colliders.erase(it);
    }
    DropContactsOf(collider);
}

void PhysicsWorld::DropContactsOf(const Collider& collider) {
    for (Contact& contact : _contacts)
        if (contact.trigger.Get() == &collider || contact.other.Get() == &collider) {
            contact.trigger.Reset();
            contact.other.Reset();
        }
    if (!_stepping)
        _contacts.erase(std::remove_if(_contacts.begin(), _contacts.end(),
                                       [](const Contact& contact) { return !contact.trigger || !contact.other; }),
                        _contacts.end());
}

void PhysicsWorld::Notify(Collider& on, Collider& other, int kind) {
    GameObject* object = on.GetGameObject();
    if (object == nullptr) return;
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    // Index walk: a listener may add components.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (component->IsMarkedForDestroy()) continue;
        auto* listener = dynamic_cast<ITriggerListener*>(component);
        if (listener == nullptr) continue;
        _runtime->Invoke(component, kNames[kind], [&] {
            if (kind == Enter) listener->OnTriggerEnter(other);
            else if (kind == Stay) listener->OnTriggerStay(other);
            else listener->OnTriggerExit(other);
        });
    }
}

void PhysicsWorld::Step() {
    if (_stepping) return;
    _stepping = true;
    ++_step;
    for (size_t c = 0; c < _colliders.size(); ++c) {
        auto* controller = dynamic_cast<CharacterController*>(_colliders[c]);
        if (controller == nullptr) continue;
        for (size_t t = 0; t < _colliders.size() && _colliders[c] == controller; ++t) {
            Collider* trigger = _colliders[t];
            if (trigger == nullptr || trigger == controller || !trigger->IsTrigger()) continue;
            if (dynamic_cast<CharacterController*>(trigger) != nullptr) continue;
            if (Physics::GetIgnoreLayerCollision(controller->GetGameObject()->GetLayer(),
                                                 trigger->GetGameObject()->GetLayer()))
                continue;
            if (!Physics::Overlaps(controller->WorldVolume(), trigger->WorldVolume())) continue;
            auto contact = std::find_if(_contacts.begin(), _contacts.end(), [&](const Contact& existing) {
                return existing.trigger.Get() == trigger && existing.other.Get() == controller;
            });
            const Ref<Collider> triggerRef(trigger);
            const Ref<Collider> otherRef(controller);
            if (contact != _contacts.end()) {
                contact->seenStep = _step;
                Notify(*trigger, *controller, Stay);
                if (otherRef && triggerRef) Notify(*controller, *trigger, Stay);
            } else {
                _contacts.push_back(Contact{triggerRef, otherRef, _step});
                Notify(*trigger, *controller, Enter);
                if (otherRef && triggerRef) Notify(*controller, *trigger, Enter);
            }
        }
    }
    // Contacts not seen this step end; ones whose colliders went end silently.
    for (size_t i = 0; i < _contacts.size(); ++i) {
        Contact& contact = _contacts[i];
        if (!contact.trigger || !contact.other || contact.seenStep == _step) continue;
        const Ref<Collider> trigger = contact.trigger;
        const Ref<Collider> other = contact.other;
        contact.trigger.Reset();
        contact.other.Reset();
        Notify(*trigger, *other, Exit);
        if (trigger && other) Notify(*other, *trigger, Exit);
    }
    _contacts.erase(std::remove_if(_contacts.begin(), _contacts.end(),
                                   [](const Contact& contact) { return !contact.trigger || !contact.other; }),
                    _contacts.end());
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), nullptr), _colliders.end());
    _stepping = false;
}

}  // namespace Engine
