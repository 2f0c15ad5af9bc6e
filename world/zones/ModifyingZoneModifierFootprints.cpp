/*
 * Turns footprints off some time after entry and back on at exit. Apply starts a delayed routine
 * and Release cancels it, while the first context handles an avatar that is in the zone from the
 * start.
 */
#include "world/zones/ModifyingZoneModifierFootprints.h"

#include <algorithm>

#include "platform/async/WaitForSeconds.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterVisualModel.h"
#include "world/zones/ModifyingZone.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierFootprints::SetActiveContext(const ModifyingZoneContext& context) {
    ModifyingZoneModifier::SetActiveContext(context);
    if (_wasContextLoaded) return;
    // Set before the checks below, so a later context does not repeat this test.
    _wasContextLoaded = true;
    auto* zone = GetComponent<ModifyingZone>();
    if (zone == nullptr || context.CharacterInteraction == nullptr || context.CharacterVisual == nullptr) return;
    const auto& under = context.CharacterInteraction->ObjectsUnderInteraction();
    if (std::find(under.begin(), under.end(), static_cast<IInteractable*>(zone)) != under.end())
        context.CharacterVisual->SetFootprintsActive(false);
}

Engine::Routine ModifyingZoneModifierFootprints::DisableFootprintsAfterWait() {
    co_yield Engine::WaitForSeconds(TimeToDisableFootprints);
    if (Context.CharacterVisual != nullptr) Context.CharacterVisual->SetFootprintsActive(false);
}

void ModifyingZoneModifierFootprints::Apply() {
    // Stopping the old routine makes a second Apply count the full 2 s again.
    StopRoutine(_disableFootprintsRoutine);
    _disableFootprintsRoutine = StartRoutine(DisableFootprintsAfterWait());
}

void ModifyingZoneModifierFootprints::Release() {
    // Without this, leaving after 1 s would turn footprints on, and the pending routine would turn
    // them off a second later.
    StopRoutine(_disableFootprintsRoutine);
    if (Context.CharacterVisual != nullptr) Context.CharacterVisual->SetFootprintsActive(true);
}

}  // namespace Tundralis::Gameplay
