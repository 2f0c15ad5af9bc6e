#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Debug {

// An empty overlay shell the UI facade's scene may carry; no behaviour.
class OnGUIDebugOverlay : public Engine::Component {
public:
    ENGINE_CLASS(OnGUIDebugOverlay, Component)
};

}  // namespace Tundralis::Debug
