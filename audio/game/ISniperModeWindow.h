#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// The sniper mode window as its sounds see it: the scope zooming in and out.
class ISniperModeWindow {
public:
    virtual ~ISniperModeWindow() = default;
    virtual Engine::Event<>& OnScopeZoomIn() = 0;
    virtual Engine::Event<>& OnScopeZoomOut() = 0;
};

}  // namespace Tundralis::Gameplay
