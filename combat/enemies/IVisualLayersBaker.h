#pragma once

#include <span>

namespace Tundralis::Gameplay {

struct VisualLayer;

// Bakes several visual layers, in order, into one skinned mesh (the dog's
// outfits and enemies' accessories); a scene component implements it.
class IVisualLayersBaker {
public:
    virtual ~IVisualLayersBaker() = default;
    virtual void Bake(std::span<const VisualLayer* const> layers) = 0;
    // Drops the baked result.
    virtual void ClearBaker() = 0;
};

}  // namespace Tundralis::Gameplay
