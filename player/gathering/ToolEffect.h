#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

// The tool particle effects the gathering shows now: pooled effect objects,
// held weakly since the pool's scene may go first.
struct ToolEffect {
    Engine::Ref<Engine::GameObject> Primary;
    Engine::Ref<Engine::GameObject> Secondary;
    // The secondary goes with the primary.
    bool ShouldAutoDisableSecondary = false;
};

}  // namespace Tundralis::Gameplay
