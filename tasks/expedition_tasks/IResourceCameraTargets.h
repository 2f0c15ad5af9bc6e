#pragma once

#include <optional>
#include <vector>

#include "crafting/ICameraFocusable.h"
#include "items/ItemId.h"

namespace Tundralis {

// The camera targets of an item's sources, for a task that frames where a
// resource comes from (ItemSourceModel implements it).
class IResourceCameraTargets {
public:
    virtual ~IResourceCameraTargets() = default;
    // The sources of a Resource or UniqueResource item in order (entries may
    // be null); no value for an item of another category.
    virtual std::optional<std::vector<Gameplay::ICameraFocusable*>> GetResourceSourceTargets(ItemId item) = 0;
};

}  // namespace Tundralis
