#pragma once

#include <typeindex>

namespace Tundralis::SimpleStateMachine {

// The machine's two information lines, naming the state by its short class name.
void LogExitingState(std::type_index state);
void LogEnteringState(std::type_index state);

// Whether a state of class `current` counts as a `requested` (the same class
// or a registered class deriving from it).
bool IsStateOfClass(std::type_index current, std::type_index requested);

}  // namespace Tundralis::SimpleStateMachine
