/*
 * Lists rows 76 to 79 and starts play with an intro if one plays, otherwise with the HUD.
 */
#include "composition/gameplay/GameStateGameplay_E2_TheRoad.h"

#include "composition/gameplay/IExpeditionAvailability.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameStateGameplay_E2_TheRoad::EpisodeRows() {
    return {
        {76, "E02CinematicModel", {}},
        {77, "RadioModel", {}},
        {78, "NpcBehaviorModel", {}},
        {79, "TaskBasedMusicSwitchModel", {}},
    };
}

void GameStateGameplay_E2_TheRoad::StartGameplayInternal() {
    // A played intro shows the HUD itself when it stops.
    if (!TryShowIntro()) ShowGameplayHud();
    // Doesn't wait for a playing intro to stop; availability is set up in the same call either
    // way.
    if (auto* expeditions = FindProvider<Gameplay::Expeditions::IExpeditionAvailability>())
        expeditions->InitializeExpeditionAvailability();
}

}  // namespace Tundralis
