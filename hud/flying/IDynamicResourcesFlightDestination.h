#pragma once

#include "crafting/views/IResourcesFlightDestination.h"

namespace Tundralis::UI {

// A destination that stays off screen until items fly to it (a window's
// sliding inventory).
class IDynamicResourcesFlightDestination : public IResourcesFlightDestination {
public:
    ~IDynamicResourcesFlightDestination() override = default;
    virtual void StartAppear() = 0;
    virtual void KillAppear() = 0;
};

}  // namespace Tundralis::UI
