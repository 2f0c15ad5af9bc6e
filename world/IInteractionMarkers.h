#pragma once

namespace Tundralis::Gameplay {

// A set of interaction markers of a gameplay scene, as the scene context finds it.
class IInteractionMarkers {
public:
    virtual ~IInteractionMarkers() = default;
};

}  // namespace Tundralis::Gameplay
