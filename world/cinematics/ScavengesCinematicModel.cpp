/*
 * Switches off a chosen part of gameplay for scavenge cinematics and passes the intro's end on as
 * an event.
 */
#include "world/cinematics/ScavengesCinematicModel.h"

#include "crafting/IFlyingResources.h"
#include "framework/animation/RenderFeatureHelper.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

// The base version is not called, so a switch-off step added there does not reach this model
// unless it is repeated here.
void ScavengesCinematicModel::DisableGameplay() {
    DisablePlayerFeatures();
    SetAdvertsEnabled(false);
    if (_context.ui != nullptr) _context.ui->ActivateWorldWindows(false);
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(false);
    if (_context.character != nullptr) DisableCharacter();
    if (_context.flyingResources != nullptr) _context.flyingResources->ForceFinishFlight();
}

void ScavengesCinematicModel::IntroCinematicStopped() { _introCinematicStopped.Raise(); }

}  // namespace Tundralis::Gameplay
