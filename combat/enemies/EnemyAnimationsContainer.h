#pragma once

#include <map>

#include "combat/enemies/EnemyAnimationStateTypes.h"
#include "combat/enemies/StateAnimations.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Enemies {

// The clip variants of an enemy's animation states.
class EnemyAnimationsContainer {
public:
    // {"animationsPerState": {"<state name>": {StateAnimations}, ...}}; an
    // unknown state name fails the field.
    void ReadFields(const Engine::FieldReader& fields);
    bool TryGetStateAnimationsForState(EnemyAnimationStateTypes state, const StateAnimations*& animations) const;
    void Set(EnemyAnimationStateTypes state, StateAnimations animations) { animationsPerState[state] = std::move(animations); }

private:
    std::map<EnemyAnimationStateTypes, StateAnimations> animationsPerState;
};

}  // namespace Tundralis::Gameplay::Enemies
