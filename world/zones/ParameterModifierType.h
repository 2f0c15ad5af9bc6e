#pragma once

namespace Tundralis::Gameplay {

// When an animator-parameter modifier writes its parameter.
enum class ParameterModifierType { OnEnter = 0, OnExit = 1, Both = 2 };

inline bool WritesOnEnter(ParameterModifierType type) { return type != ParameterModifierType::OnExit; }
inline bool WritesOnExit(ParameterModifierType type) { return type != ParameterModifierType::OnEnter; }

}  // namespace Tundralis::Gameplay
