/*
 * Holds the unstuck request flag and the cold zone model from which the state picks its teleport
 * target.
 */
#pragma once

#include "companion/statemachine/DataContainer.h"

namespace Tundralis::Gameplay {
class ColdAreaZonesModel;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// The unstuck request.
class ForceUnstuckStateDataContainer : public SimpleStateMachine::DataContainer<Companion> {
public:
    explicit ForceUnstuckStateDataContainer(Companion* source) : DataContainer(source) {}

    // While this is null, ForceUnstuckState teleports to the player.
    Gameplay::ColdAreaZonesModel* ColdAreaZonesModel = nullptr;
    bool IsForceUnstuckRequested = false;
};

}  // namespace Tundralis::Gameplay::Companion
