#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis::Gameplay {

// A place the player is sent to look at. The scene component registers in the
// scene objects registry under this interface and its task object id.
class IPointOfInterest : public ICameraFocusable {
public:
    virtual bool WasVisited() const = 0;
    // False once its inspectable can no longer be inspected.
    virtual bool CanBeInspected() const = 0;
};

}  // namespace Tundralis::Gameplay
