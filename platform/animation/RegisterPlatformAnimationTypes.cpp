#include "platform/animation/RegisterPlatformAnimationTypes.h"

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformAnimationTypes(TypeRegistry& types) {
    types.Register<Animator>("Engine.Animator");
    types.Register<Animation>("Engine.Animation");
}

}  // namespace Engine
