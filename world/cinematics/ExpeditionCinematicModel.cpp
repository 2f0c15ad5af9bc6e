/*
 * Brackets an expedition's scene cinematics with the base class's gameplay switch. Starting one
 * hides the panels, asks for the cinematic window and hands the player's visual on; stopping one
 * swaps that window for the HUD and refreshes the goal from the callback given to the swap.
 */
#include "world/cinematics/ExpeditionCinematicModel.h"

#include "player/character/Character.h"
#include "player/character/CharacterVisual.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/facade/UIModel.h"
#include "world/cinematics/IExpeditionChunkGoals.h"

namespace Tundralis::Gameplay {

void ExpeditionCinematicModel::DisableGameplay() {
    CinematicModelBase::DisableGameplay();
    if (_context.ui != nullptr) _context.ui->HideAllPanels();
    ShowCinematicWindow(false);
}

void ExpeditionCinematicModel::EnableGameplay() {
    CinematicModelBase::EnableGameplay();
    IModelsHolder* models = _context.models;
    HideCinematicWindowAndShowGameplay([models] {
        // Made after this model in the expedition state, so found when needed.
        if (models == nullptr) return;
        // The first model that implements the goals interface ends the search; false refreshes its
        // goal without starting it.
        for (IModel* model : models->EnumerateModels())
            if (auto* goals = dynamic_cast<Expeditions::IExpeditionChunkGoals*>(model)) {
                goals->UpdateCurrentGoal(false);
                return;
            }
    });
}

void ExpeditionCinematicModel::OnExpeditionCinematicStarted() {
    DisableGameplay();
    // With no character, or a visual of another class, null is what gets handed on.
    CharacterVisual* own = _context.character != nullptr
                               ? dynamic_cast<CharacterVisual*>(_context.character->Visual())
                               : nullptr;
    TryUpdateCharacterVisual(own, true);
}

void ExpeditionCinematicModel::OnExpeditionCinematicStopped() { EnableGameplay(); }

}  // namespace Tundralis::Gameplay
