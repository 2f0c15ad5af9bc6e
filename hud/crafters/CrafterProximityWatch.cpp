/*
 * Turns the player's interaction events into three hooks: near, away and close. Start runs the
 * near or away hook for the current state and only then begins to listen; Stop ends the watch for
 * good.
 */
#include "hud/crafters/CrafterProximityWatch.h"

#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/MultiCrafter.h"
#include "player/character/CharacterInteractionModel.h"

namespace Tundralis::UI {

void CrafterProximityWatch::Start() {
    MultiCrafter* crafter = _crafter.Get();
    if (_c.crafts == nullptr || crafter == nullptr) return;
    // The events tell only of changes, so the current state is asked for directly. The away hook
    // runs here even with nothing crafting; the window is not closed at Start.
    if (Gameplay::InteractionWatch::IsUnder(_c.interaction, *crafter)) OnPlayerAtCrafter();
    else OnPlayerAwayFromCrafter();
    _interactions.Watch(_c.interaction, _alive, this, &CrafterProximityWatch::OnInteractionStarted,
                        &CrafterProximityWatch::OnInteractionEnded);
}

bool CrafterProximityWatch::Stop() {
    if (std::exchange(_disposed, true)) return false;
    _alive.reset();
    _interactions.Reset();
    return true;
}

// Matches by crafter id, not by object, so another object with the same id counts too; an
// interactable that is no crafter fails the cast.
bool CrafterProximityWatch::IsThisCrafter(Gameplay::IInteractable& interactable) const {
    const auto* crafter = dynamic_cast<const ICrafterNPC*>(&interactable);
    const MultiCrafter* mine = _crafter.Get();
    return crafter != nullptr && mine != nullptr && crafter->CrafterId() == mine->CrafterId();
}

void CrafterProximityWatch::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (_disposed || !IsThisCrafter(interactable)) return;
    OnPlayerAtCrafter();
}

void CrafterProximityWatch::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (_disposed || !IsThisCrafter(interactable)) return;
    MultiCrafter* crafter = _crafter.Get();
    // The craft model needs no check: events are watched only after Start has found it non-null.
    if (crafter != nullptr && !_c.crafts->CheckAnyCrafting(*crafter)) {
        CloseWindow();
        return;
    }
    OnPlayerAwayFromCrafter();
}

}  // namespace Tundralis::UI
