/*
 * Prints the targets that defence NPCs take and the health those targets lose. Listen records the
 * NPCs once the model is loaded; Frame then compares each NPC's current target, and the last
 * target's health, with the values stored in its Guard entry.
 */
#include "app/DefenceTopic.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/StateModelTopicFind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/character/IHealth.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/DefencesModel.h"
#include "scavenges/defence/ICombatTarget.h"

namespace Tundralis::Host {

template class StateModelTopic<Gameplay::DefencesModel>;

namespace {

std::string NameOf(const Engine::Transform* transform) {
    const Engine::GameObject* object = transform != nullptr ? transform->GetGameObject() : nullptr;
    return object != nullptr ? object->GetName() : std::string("?");
}

// Within 0.005 of a whole number the amount prints without decimals: 19.997 gives "20". Otherwise
// the text is cut after two decimals, not rounded: 12.5 becomes "12.500000" and then "12.50", and
// 7.128 gives "7.12".
std::string Amount(float value) {
    const float rounded = std::round(value);
    if (std::fabs(value - rounded) < 0.005f) return std::to_string(static_cast<long long>(rounded));
    std::string text = std::to_string(value);
    return text.substr(0, text.find('.') + 3);
}

}  // namespace

// Listen reads the NPC list just once, so it has to wait until the model has loaded it.
bool DefenceTopic::IsReady(const Gameplay::DefencesModel& model) const { return model.IsLoaded(); }

void DefenceTopic::Listen(Gameplay::DefencesModel& model, GameStateBase&) {
    for (const auto& npc : model.Npcs())
        if (Gameplay::DefenceNpc* guard = npc.Get()) {
            Guard watched;
            watched.npc = npc;
            watched.name = NameOf(guard->GetTransform());
            _guards.push_back(std::move(watched));
        }
}

// Polled: a guard's target comes from its tree's events and the hits from its gun clip's.
void DefenceTopic::Frame() {
    StateModelTopic::Frame();
    for (Guard& guard : _guards) {
        const Gameplay::DefenceNpc* npc = guard.npc.Get();
        if (npc == nullptr) continue;
        Gameplay::Enemies::ICombatTarget* target = npc->CurrentTarget();
        // Losing a target changes nothing: the last one stays watched, and taking it again right
        // after prints no second line.
        if (target != nullptr && target != guard.target) {
            guard.target = target;
            guard.targetName = NameOf(target->Transform());
            // The target's health is a component: the dynamic_cast runs once per new target.
            Gameplay::IHealth* health = target->Health();
            guard.healthOf = health;
            guard.health = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(health));
            // The health at the moment of targeting is the baseline, so earlier damage is not
            // counted as a hit.
            guard.lastHealth = guard.healthOf != nullptr ? guard.healthOf->Current() : 0.0f;
            Print(guard.name + " target " + guard.targetName);
        }
        // Read only while its component lives (an enemy leaves with its object).
        if (guard.healthOf == nullptr || guard.health.Get() == nullptr) continue;
        const float now = guard.healthOf->Current();
        // A drop from 100 to 80 prints "hit" with 20. Hits between two frames merge into one line,
        // and two guards with the same target each print the same loss.
        if (now < guard.lastHealth) Print(guard.name + " hit " + guard.targetName + " " + Amount(guard.lastHealth - now));
        // Stored after a rise as well, so healing moves the baseline up without a line.
        guard.lastHealth = now;
    }
}

}  // namespace Tundralis::Host
