#pragma once

#include "framework/save/DataByGroups.h"

namespace Tundralis {

// What the saving coordinator needs of the current game state; GameStateBase
// implements it.
class IGameState {
public:
    virtual ~IGameState() = default;
    // A new snapshot gathered from every saveable model of the state, the
    // persistent ones included, the saving coordinator's own data last.
    virtual Brask::DataByGroups GetDataUpdates() = 0;
};

}  // namespace Tundralis
