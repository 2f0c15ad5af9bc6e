#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

// Marks what the listener normally follows (the player). It makes itself the
// listener's main target when it starts and gives the place up when it goes.
class DynamicListenerHelper : public Engine::Component {
public:
    ENGINE_CLASS(DynamicListenerHelper, Component)

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace KorvaneAudio
