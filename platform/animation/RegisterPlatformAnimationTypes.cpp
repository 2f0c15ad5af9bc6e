#include "platform/animation/RegisterPlatformAnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void RegisterPlatformAnimationTypes(TypeRegistry& types) {
    types.Register<Animator, Component>("Engine.Animator");
}

}  // namespace Engine
