/*
 * Lists rows 76 to 80 and starts play with an intro or the HUD, then the expeditions and the
 * waves.
 */
#include "composition/gameplay/GameStateGameplay_E3_TheBase.h"

#include "composition/gameplay/IEnemyWavesStart.h"
#include "composition/gameplay/IExpeditionAvailability.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameStateGameplay_E3_TheBase::EpisodeRows() {
    return {
        {76, "E03CinematicModel", {}},
        {77, "RadioModel", {}},
        {78, "NpcBehaviorModel", {}},
        {79, "EnemiesWavesModel", {}},
        {80, "TaskBasedMusicSwitchModel", {}},
    };
}

void GameStateGameplay_E3_TheBase::StartGameplayInternal() {
    // A played intro shows the HUD itself when it stops.
    if (!TryShowIntro()) ShowGameplayHud();
    if (auto* expeditions = FindProvider<Gameplay::Expeditions::IExpeditionAvailability>())
        expeditions->InitializeExpeditionAvailability();
    // Called without waiting for the intro, so the waves model hears of the loaded game even while
    // one is playing; without that model the step is skipped.
    if (auto* waves = FindOwnProvider<IEnemyWavesStart>()) waves->OnGameLoaded();
}

}  // namespace Tundralis
