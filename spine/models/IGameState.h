#pragma once

#include <vector>

#include "framework/save/DataByGroups.h"
#include "framework/save/ISaveableDataSource.h"

namespace Tundralis {

// What the saving coordinator needs of the current game state; GameStateBase
// implements it.
class IGameState {
public:
    virtual ~IGameState() = default;
    // A new snapshot gathered from every saveable model of the state, the
    // persistent ones included, the saving coordinator's own data last.
    virtual Brask::DataByGroups GetDataUpdates() = 0;
    // The saveable data of the same models in the same order, appended to
    // `sources`, so a save-all can gather in place. False when the state
    // cannot list them (the save-all then takes the snapshot).
    virtual bool CollectSaveables(std::vector<Brask::ISaveableDataSource*>& sources) {
        (void)sources;
        return false;
    }
};

}  // namespace Tundralis
