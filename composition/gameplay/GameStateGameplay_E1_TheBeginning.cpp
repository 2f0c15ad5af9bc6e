/*
 * Lists rows 76 and 77 and starts play by showing the HUD directly, with no hint and no intro
 * attempt.
 */
#include "composition/gameplay/GameStateGameplay_E1_TheBeginning.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameStateGameplay_E1_TheBeginning::EpisodeRows() {
    return {
        {76, "E01CinematicModel", {}},
        {77, "TaskBasedMusicSwitchModel", {}},
    };
}

void GameStateGameplay_E1_TheBeginning::StartGameplayInternal() {
    ShowGameplayHud();
}

}  // namespace Tundralis
