/*
 * Builds rows 76 and 77 with world progress saving off, then starts with an intro and shows the
 * HUD when it stops. With no intro, the same stop handler is called directly, so the HUD comes up
 * by one path.
 */
#include "composition/gameplay/GameState_Scavenge.h"

#include <utility>

#include "world/cinematics/IIntroCinematicModel.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameState_Scavenge::ScavengeRows() {
    return {
        {76, "ScavengesCinematicModel", {}},
        {77, "ScavengeModel", {}},
    };
}

Engine::Routine GameState_Scavenge::CreateModelsAsync() {
    co_yield GameStateGameplayLocation::CreateModelsAsync();
    // The companion's scavenge settings source joins here with the companion models.
    co_yield CreateRows(ScavengeRows());
    SwitchWorldProgressSavingOff();
}

void GameState_Scavenge::StartGameplayInternal() {
    auto* cinematic = FindOwnProvider<Gameplay::IIntroCinematicModel>();
    if (cinematic == nullptr) {
        IntroCinematicStopped();
        return;
    }
    UnsubscribeIntroStopped();
    // Subscribed before the intro is tried, so a stop raised during TryShowIntro isn't missed.
    _introStoppedId = cinematic->SubscribeIntroCinematicStopped([this] { IntroCinematicStopped(); });
    if (!cinematic->TryShowIntro()) IntroCinematicStopped();
}

void GameState_Scavenge::IntroCinematicStopped() {
    UnsubscribeIntroStopped();
    ShowGameplayHud(DogScavengeHint());
}

void GameState_Scavenge::UnsubscribeIntroStopped() {
    // Zero stands for no subscription, so a repeated call does nothing.
    if (_introStoppedId == 0) return;
    if (auto* cinematic = FindOwnProvider<Gameplay::IIntroCinematicModel>())
        cinematic->UnsubscribeIntroCinematicStopped(_introStoppedId);
    _introStoppedId = 0;
}

void GameState_Scavenge::Dispose() {
    // Done before the base disposal, while the cinematic model can still be found.
    UnsubscribeIntroStopped();
    GameStateGameplayLocation::Dispose();
}

}  // namespace Tundralis
