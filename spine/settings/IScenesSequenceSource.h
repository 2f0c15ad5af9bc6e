#pragma once

#include <vector>

#include "spine/scenes/Scene.h"

namespace Tundralis {

// The story scenes in playing order, as the story-progress settings asset
// (the `GlobalProgress` asset of the local settings collection, which
// implements it) gives them.
class IScenesSequenceSource {
public:
    virtual ~IScenesSequenceSource() = default;
    virtual const std::vector<Scene>& ScenesSequence() const = 0;
};

}  // namespace Tundralis
