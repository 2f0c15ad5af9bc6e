#pragma once

#include "companion/statemachine/DataContainer.h"

namespace Tundralis::Gameplay {
class CharacterMovementModel;
class ColdAreaZonesModel;
class InputModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Companion {

class Companion;

// The models the following state reads; the spawn resolver fills them.
class FollowingCharacterStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit FollowingCharacterStateDataContainer(Companion* source) : DataContainer(source) {}

    Gameplay::InputModel* InputModel = nullptr;
    Gameplay::CharacterMovementModel* CharacterMovementModel = nullptr;
    Gameplay::ColdAreaZonesModel* ColdAreaZonesModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Companion
