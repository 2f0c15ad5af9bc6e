#pragma once

#include "framework/save/ModelDataUpdates.h"

namespace Brask {

// What a save snapshot needs of one model's saved data; the model framework
// implements it for each model of a game state.
class ISaveableDataSource {
public:
    enum class Kind {
        NothingToSave,      // a model that saves nothing: skipped
        SavingCoordinator,  // the save coordinator's own data: gathered last
        DataGroup,          // any other model's data group
    };

    virtual ~ISaveableDataSource() = default;
    virtual Kind SaveableKind() const = 0;
    // Runs the data's update production and answers the group's values.
    virtual ModelDataUpdates GatherUpdates() = 0;
    // The same without a copy: the source's own bag, which knows what changed
    // since the saver last took its changes.
    virtual ModelDataUpdates& GatherChanges() = 0;
};

}  // namespace Brask
