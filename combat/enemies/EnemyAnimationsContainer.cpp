/*
 * Translates animation states to and from their names and loads the clip variants of each state
 * from a JSON object keyed by those names. Reading turns each key into a state through the name
 * table, and the later lookup searches the map filled that way.
 */
#include "combat/enemies/EnemyAnimationsContainer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// Indexed by the enum's value, so the order must follow it: Death is 2 and finds StateNames[2]. A
// new state needs an entry here and a higher bound in both functions below.
constexpr std::string_view StateNames[] = {"",     "Attacking", "Death",     "LookingAround", "AgroShout",
                                           "Idle", "Focused",   "Wandering", "Movement",      "IdleInterupt"};

}  // namespace

std::string_view EnemyAnimationStateName(EnemyAnimationStateTypes state) {
    const int index = static_cast<int>(state);
    return index >= 1 && index <= 9 ? StateNames[index] : std::string_view("Unknown");
}

// The match is exact, case included, and `state` keeps its old value when nothing fits.
bool TryParseEnemyAnimationState(std::string_view name, EnemyAnimationStateTypes& state) {
    for (int index = 1; index <= 9; ++index)
        if (StateNames[index] == name) {
            state = static_cast<EnemyAnimationStateTypes>(index);
            return true;
        }
    return false;
}

void EnemyAnimationsContainer::ReadFields(const Engine::FieldReader& fields) {
    animationsPerState.clear();
    const nlohmann::json* states = fields.Raw("animationsPerState");
    // Leaving the variants out is no error: the map, cleared above, just stays empty.
    if (states == nullptr || !states->is_object()) return;
    const Engine::FieldReader perState = fields.Child("animationsPerState");
    for (auto it = states->begin(); it != states->end(); ++it) {
        EnemyAnimationStateTypes state{};
        if (!TryParseEnemyAnimationState(it.key(), state))
            fields.Fail("animationsPerState", "'" + it.key() + "' is no enemy animation state");
        StateAnimations animations;
        animations.ReadFields(perState.Child(it.key()));
        animationsPerState[state] = std::move(animations);
    }
}

bool EnemyAnimationsContainer::TryGetStateAnimationsForState(EnemyAnimationStateTypes state,
                                                            const StateAnimations*& animations) const {
    const auto it = animationsPerState.find(state);
    // Points into the map rather than to a copy, so the result must not be kept across another
    // ReadFields, which clears the entries.
    animations = it != animationsPerState.end() ? &it->second : nullptr;
    return animations != nullptr;
}

}  // namespace Tundralis::Gameplay::Enemies
