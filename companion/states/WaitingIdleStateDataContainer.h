/*
 * Holds the flag that says whether the dog has been asked to wait; it starts false, so a new
 * container asks for nothing.
 */
#pragma once

#include "companion/statemachine/DataContainer.h"

namespace Tundralis::Gameplay::Companion {

class Companion;

// The idle-waiting request (Companion::SetIdleWaiting writes it).
class WaitingIdleStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit WaitingIdleStateDataContainer(Companion* source) : DataContainer(source) {}

    bool IsWaitingIdle = false;
};

}  // namespace Tundralis::Gameplay::Companion
