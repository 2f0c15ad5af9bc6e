/*
 * Fills the registry the caller passes in with platform, framework, UI, player, world, combat and
 * companion types, by handing it to each module's own registration function in turn.
 */
#pragma once

#include "combat/RegisterCombatTypes.h"
#include "companion/RegisterCompanionTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "world/RegisterWorldTypes.h"

namespace Tests {

// Every class the shipped dog template names.
inline void RegisterShippedDogTypes(Engine::TypeRegistry& types) {
    // No class is named here, so one that a module adds to its own function comes along by itself,
    // while a class from a module not called here needs a further call.
    Engine::RegisterPlatformBtTypes(types);
    Engine::RegisterPlatformPhysicsTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Engine::RegisterPlatformRenderTypes(types);
    Engine::RegisterPlatformNavigationTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::RegisterPlayerTypes(types);
    Tundralis::Gameplay::RegisterWorldTypes(types);
    Tundralis::RegisterCombatTypes(types);
    Tundralis::RegisterCompanionTypes(types);
}

}  // namespace Tests
