#pragma once

#include "audio/scene/DynamicFootstepsAnimEventReceiver.h"
#include "combat/RegisterCombatTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/CharacterAnimation.h"

namespace PlayerTests {

// Everything the shipped avatar template (templates/Character.json) names,
// so that tests instantiating it meet no unknown type: the engine parts, the
// player's own types, the footsteps receiver, and combat's range ring and gun
// sound source.
inline void RegisterCharacterTemplateTypes(Engine::TypeRegistry& types) {
    Engine::RegisterPlatformPhysicsTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Engine::RegisterPlatformCameraTypes(types);
    Engine::RegisterPlatformRenderTypes(types);
    Tundralis::RegisterPlayerTypes(types);
    Tundralis::RegisterCombatTypes(types);
    types.Register<KorvaneAudio::DynamicFootstepsAnimEventReceiver>("KorvaneAudio.DynamicFootstepsAnimEventReceiver");
    Tundralis::Gameplay::CharacterAnimation::DeclareEventMethods();
}

}  // namespace PlayerTests
