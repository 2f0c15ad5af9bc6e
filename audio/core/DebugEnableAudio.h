#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

// Development switch: forces sound on and music off and ends the
// loading-screen mixer state when enabled; nothing without a mixer module.
class DebugEnableAudio : public Engine::Component {
public:
    ENGINE_CLASS(DebugEnableAudio, Component)
protected:
    void OnEnable() override;
};

}  // namespace KorvaneAudio
