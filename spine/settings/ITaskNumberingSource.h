#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "spine/scenes/Scene.h"

namespace Tundralis {

// What the settings model reads of the story task settings (the `Tasks`
// asset of the local settings collection, which implements it) to number
// every task over all scenes. Tasks are named by their GUID text; a missing
// task gives the empty text.
class ITaskNumberingSource {
public:
    virtual ~ITaskNumberingSource() = default;

    // The scene's base task list in order; false when the scene has none.
    virtual bool TryGetSceneTaskGuids(Scene scene, std::vector<std::string>& guids) const = 0;

    // The independent task blocks, in their configured order.
    virtual size_t IndependentBlockCount() const = 0;
    // The block's own task list in order; false for a missing block entry.
    virtual bool TryGetBlockTaskGuids(size_t block, std::vector<std::string>& guids) const = 0;
    // The task of the scene after which the block goes in; false when the
    // block has no anchor in that scene.
    virtual bool TryGetBlockAnchorGuid(size_t block, Scene scene, std::string& anchorGuid) const = 0;
};

}  // namespace Tundralis
