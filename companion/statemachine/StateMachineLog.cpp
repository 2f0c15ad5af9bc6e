#include "companion/statemachine/StateMachineLog.h"

#include <string>

#include "framework/TypeExtensions.h"
#include "platform/core/Log.h"

namespace Tundralis::SimpleStateMachine {

void LogExitingState(std::type_index state) {
    Engine::Log::Info("[StateMachine] Exiting " + Brask::TypeExtensions::GetName(state) + " state");
}

void LogEnteringState(std::type_index state) {
    Engine::Log::Info("[StateMachine] Entering " + Brask::TypeExtensions::GetName(state) + " state");
}

bool IsStateOfClass(std::type_index current, std::type_index requested) {
    // The tree asks for the current class every evaluation: the exact match is the common answer.
    return current == requested || Brask::TypeExtensions::InheritsOrImplements(current, requested);
}

}  // namespace Tundralis::SimpleStateMachine
