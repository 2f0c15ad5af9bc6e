#pragma once

#include <string_view>

namespace Tundralis::Gameplay {

// The movement clips that story progress may swap.
enum class CharacterAnimationId : int { Walk = 0, WalkCold = 1, Run = 2 };

bool TryParseCharacterAnimationId(std::string_view name, CharacterAnimationId& id);

}  // namespace Tundralis::Gameplay
