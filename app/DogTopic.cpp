/*
 * Reports the companion dog: its look when that changes, its fights and scavenging as events
 * arrive, and its place once per second of scaled time. Listen subscribes to the skins model and,
 * where the state has them, to the combat and scavenge models. Frame runs the base every frame and
 * the place report once a second. The event path and the timed path share the cached dog
 * reference, which either may fill, and Unlisten clears it.
 */
#include "app/DogTopic.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/StateModelTopicFind.h"
#include "companion/Companion.h"
#include "companion/combat/DogCompanionCombatModel.h"
#include "companion/scavenge/CompanionGoToScavengeModel.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "framework/EnumTraits.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "player/character/Character.h"
#include "player/character/IHealth.h"
#include "scavenges/defence/ICombatTarget.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::Host {

template class StateModelTopic<SkinsModel>;

namespace {

// Rounded first: a hair below zero prints as 0.00, not -0.00.
double Hundredths(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0 + 0.0; }

// Returns the number of the first equipped accessory of the given type. Ids without a settings
// entry are passed over, and with no settings at all the answer is "none".
std::string Worn(SkinsModel& skins, AccessoryType type) {
    const SkinsSettings* settings = skins.Settings();
    for (AccessoryId id : skins.SaveableData().GetEquippedAccessories(SkinableObjectId::DogCompanionSkin)) {
        const AccessorySettings* accessory = settings != nullptr ? settings->GetAccessorySettings(id) : nullptr;
        if (accessory != nullptr && accessory->AccessoryType == type) return std::to_string(static_cast<int>(id));
    }
    return "none";
}

}  // namespace

// The combat and scavenge models are optional: without them the look and place lines still work.
void DogTopic::Listen(SkinsModel& skins, GameStateBase& state) {
    ListenToFights(state);
    // The event covers every skinable object, so changes to others than the dog are filtered out
    // here.
    Keep(Engine::Subscription(skins.OnSkinableChanged, [this, alive = Alive()](Gameplay::Companion::ISkinable& changed) {
        if (alive && changed.Id() == SkinableObjectId::DogCompanionSkin) PrintLookIfChanged();
    }));
    if (auto* scavenge = state.Get<Gameplay::Companion::CompanionGoToScavengeModel>(true))
        Keep(Engine::Subscription(scavenge->ScavengeStepped,
                                  [this, alive = Alive()](std::string_view what, const StateChangeableObject* cache) {
                                      if (!alive) return;
                                      // Without a cache the line holds just the step, as in
                                      // "scavenge " and its name; a cache adds its object's name,
                                      // and its parent's name if it has one.
                                      std::string line = "scavenge ";
                                      line += what;
                                      if (cache != nullptr) {
                                          // Pooled caches share their template's name: the point they lie on tells them apart.
                                          line += " " + cache->GetGameObject()->GetName();
                                          if (const Engine::Transform* point = cache->GetTransform()->GetParent())
                                              line += " at " + point->GetGameObject()->GetName();
                                      }
                                      Print(line);
                                  }));
}

// The two handlers work as a pair: the hit stores the target's name in _lastHit, and the kill,
// whose event carries no target, prints it.
void DogTopic::ListenToFights(GameStateBase& state) {
    auto* combat = state.Get<Gameplay::Companion::DogCompanionCombatModel>(true);
    if (combat == nullptr) return;
    Keep(Engine::Subscription(combat->TargetHit, [this, alive = Alive()](Gameplay::Enemies::ICombatTarget& target,
                                                                        bool lunge, float damage) {
        if (!alive) return;
        // The target arrives as an interface, so its object's name is reached by a cast across to
        // Component; a target that is not one is called "target".
        const auto* component = dynamic_cast<const Engine::Component*>(&target);
        _lastHit = component != nullptr ? component->GetGameObject()->GetName() : std::string("target");
        const std::string& name = _lastHit;
        char text[160];
        // Read while the event is handled, so the line shows the health the target has at that
        // moment. A target without health gets the shorter form.
        const Gameplay::IHealth* health = target.Health();
        if (health != nullptr)
            std::snprintf(text, sizeof text, "%s %s damage %.2f health %.2f", lunge ? "lunge" : "bite", name.c_str(),
                          Hundredths(damage), Hundredths(health->Current()));
        else
            std::snprintf(text, sizeof text, "%s %s damage %.2f", lunge ? "lunge" : "bite", name.c_str(), Hundredths(damage));
        // A bite for 12.5 that leaves 37.5 prints "bite Wolf damage 12.50 health 37.50". A name
        // too long for the buffer is cut short by snprintf, not written past its end.
        Print(text);
    }));
    Keep(Engine::Subscription(combat->OnEnemyKilled(), [this, alive = Alive()] {
        // Raised right after the hit that killed.
        if (alive) Print("killed " + _lastHit);
    }));
}

// Clearing the last look makes the next one print even if it is the same text; clearing the dog
// forces a new search.
void DogTopic::Unlisten() {
    _dog = {};
    _lastLook.clear();
}

// Called both by the skin event and by Frame when it finds a dog. It returns without recording
// anything while the model, the dog or its mesh is absent, so a later call can still print that
// look.
void DogTopic::PrintLookIfChanged() {
    SkinsModel* skins = Model();
    if (skins == nullptr) return;
    if (!_dog) {
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::Companion::Companion>();
        if (found.empty()) return;
        _dog = Engine::Ref<Gameplay::Companion::Companion>(found.front());
    }
    const std::shared_ptr<const Engine::Mesh> mesh = _dog->SkinnableMesh();
    if (mesh == nullptr) return;
    const SkinId breed = skins->SaveableData().GetSkinId(SkinableObjectId::DogCompanionSkin);
    std::string look = "skin " + std::string(Brask::EnumName(breed)) + " collar " +
                       Worn(*skins, AccessoryType::DogCollar) + " vest " + Worn(*skins, AccessoryType::DogVest) +
                       " mesh " + mesh->GetName() + " " + std::to_string(mesh->SubMeshCount()) + " sub-meshes " +
                       std::to_string(mesh->VertexCount()) + " vertices";
    // The whole text is compared, so a change in the skin, an accessory or any of the mesh figures
    // is enough for a new line, while repeated events with the same outcome print nothing.
    if (look == _lastLook) return;
    _lastLook = std::move(look);
    Print(_lastLook);
}

// Prefers the character the dog itself refers to and falls back to the first one in the scene.
// With neither, the distance reads "none" and the position is still printed.
void DogTopic::PrintPlace(Gameplay::Companion::Companion& dog) {
    const glm::vec3 at = dog.GetTransform()->GetPosition();
    Gameplay::Character* avatar = dog.GetCharacter();
    if (avatar == nullptr) {
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::Character>();
        if (!found.empty()) avatar = found.front();
    }
    char distance[32] = "none";
    if (avatar != nullptr) {
        // The distance is measured in all three axes: a delta of (3, 0, 4) prints 5.00.
        const glm::vec3 delta = avatar->GetTransform()->GetPosition() - at;
        std::snprintf(distance, sizeof distance, "%.2f", Hundredths(std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z)));
    }
    const auto* machine = dog.GetStateMachine();
    // Both a missing state machine and a machine without a current state end up as "none".
    const auto state = machine != nullptr ? machine->GetCurrentStateType() : std::nullopt;
    const std::string stateName = state ? Brask::TypeExtensions::GetName(*state) : std::string("none");
    char text[160];
    std::snprintf(text, sizeof text, "at %.2f %.2f %.2f distance %s state %s", Hundredths(at.x), Hundredths(at.y),
                  Hundredths(at.z), distance, stateName.c_str());
    Print(text);
}

// The base has to run on every frame, before the once-a-second return below.
void DogTopic::Frame() {
    StateModelTopicBase::Frame();
    // Small epsilon: 90 fixed deltas of 1/90 may add up to a hair under one second.
    const auto second = static_cast<std::int64_t>(std::floor(static_cast<double>(Engine::Time::ScaledTime()) + 1e-4));
    // At 2.99995 the sum is 3.00005 and counts as second 3. A frame that jumps from 3.2 to 5.1
    // prints once and records 5; the skipped second is not made up.
    if (_secondsPrinted >= second) return;
    // Recorded before the search, so a scene without a dog is searched here once a second and not
    // on every frame.
    _secondsPrinted = second;
    if (!_dog) {
        // Looked up again only while there is none (before it spawns, after a scene switch).
        const auto found = Engine::Runtime::Current().FindObjectsOfType<Gameplay::Companion::Companion>();
        if (found.empty()) return;
        // Set before the look is printed, so PrintLookIfChanged uses this dog and does not search
        // again.
        _dog = Engine::Ref<Gameplay::Companion::Companion>(found.front());
        // A dog that spawned with its look before this listened.
        PrintLookIfChanged();
    }
    if (_dog) PrintPlace(*_dog);
}

}  // namespace Tundralis::Host
