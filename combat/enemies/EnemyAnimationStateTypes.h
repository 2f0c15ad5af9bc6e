#pragma once

#include <string_view>

namespace Tundralis::Gameplay::Enemies {

// The animation states whose clips vary per spawn or are swapped by components.
enum class EnemyAnimationStateTypes {
    Attacking = 1,
    Death = 2,
    LookingAround = 3,
    AgroShout = 4,
    Idle = 5,
    Focused = 6,
    Wandering = 7,
    Movement = 8,
    IdleInterupt = 9
};

inline constexpr EnemyAnimationStateTypes AllEnemyAnimationStates[] = {
    EnemyAnimationStateTypes::Attacking, EnemyAnimationStateTypes::Death,     EnemyAnimationStateTypes::LookingAround,
    EnemyAnimationStateTypes::AgroShout, EnemyAnimationStateTypes::Idle,      EnemyAnimationStateTypes::Focused,
    EnemyAnimationStateTypes::Wandering, EnemyAnimationStateTypes::Movement, EnemyAnimationStateTypes::IdleInterupt};

std::string_view EnemyAnimationStateName(EnemyAnimationStateTypes state);
// False for a name that is no state.
bool TryParseEnemyAnimationState(std::string_view name, EnemyAnimationStateTypes& state);

}  // namespace Tundralis::Gameplay::Enemies
