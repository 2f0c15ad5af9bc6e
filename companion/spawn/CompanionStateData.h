#pragma once

#include <typeinfo>

#include "companion/Companion.h"

namespace Tundralis::Gameplay::Companion {

// The companion's container of that class; null before Init or when no state
// of the companion's list uses it.
template <typename T>
T* FindStateData(const Companion& companion) {
    const Companion::Machine* machine = companion.GetStateMachine();
    if (machine == nullptr) return nullptr;
    return static_cast<T*>(machine->TryGetData(typeid(T)));
}

}  // namespace Tundralis::Gameplay::Companion
