/*
 * Applies a roof clip's choice once per run, with a flag that keeps later frames from repeating
 * it.
 */
#include "world/cinematics/RoofVisibilityBehaviour.h"

#include "world/zones/ModifyingZoneModifierRenderers.h"

namespace Tundralis::Gameplay {

RoofVisibilityBehaviour::RoofVisibilityBehaviour(ModifyingZoneModifierRenderers* modifier, bool show)
    : targetZoneModifier(modifier), showRoof(show) {}

void RoofVisibilityBehaviour::ProcessFrame(double) {
    ModifyingZoneModifierRenderers* modifier = targetZoneModifier.Get();
    // While the modifier is null the flag stays down, so a later frame can still apply it.
    if (modifier == nullptr || _applied) return;
    if (showRoof)
        modifier->Release();
    else
        modifier->Apply();
    _applied = true;
}

}  // namespace Tundralis::Gameplay
