#pragma once

#include "platform/async/Routine.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// Fades one animator layer from its present weight to `target`: a step in
// the frame it starts and one each frame after, exactly `target` at the
// first step that finds `fadeTime` passed. Ends early when the animator goes.
Engine::Routine FadeLayerWeight(Engine::Ref<Engine::Animator> animator, int layer, float target, float fadeTime);

}  // namespace Tundralis::Gameplay
