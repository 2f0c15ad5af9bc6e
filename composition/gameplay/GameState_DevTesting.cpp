/*
 * Builds the location's models plus row 76 and starts on the HUD; saving is switched off last,
 * when the rows it affects have been handled.
 */
#include "composition/gameplay/GameState_DevTesting.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameState_DevTesting::DevTestingRows() { return {{76, "RadioModel", {}}}; }

Engine::Routine GameState_DevTesting::CreateModelsAsync() {
    co_yield GameStateGameplayLocation::CreateModelsAsync();
    co_yield CreateRows(DevTestingRows());
    SwitchWorldProgressSavingOff();
}

void GameState_DevTesting::StartGameplayInternal() { ShowGameplayHud(); }

}  // namespace Tundralis
