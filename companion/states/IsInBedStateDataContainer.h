#pragma once

#include "companion/statemachine/DataContainer.h"

namespace Tundralis::Gameplay::Companion {

class Companion;

// In bed, and whether the bed is built far enough for petting in it.
class IsInBedStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit IsInBedStateDataContainer(Companion* source) : DataContainer(source) {}

    bool IsInBed = false;
    bool IsBedDoneForEngage = false;
};

}  // namespace Tundralis::Gameplay::Companion
