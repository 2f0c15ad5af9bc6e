#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

// Where the scene is heard from. The headless engine only needs it to be
// found: its transform is the listening position.
class AudioListener : public Component {
public:
    ENGINE_CLASS(AudioListener, Component)
};

}  // namespace Engine
