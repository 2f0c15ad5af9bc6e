/*
 * Makes no models: the creation routine yields once and ends, and the loaded hook then asks for
 * the end window if a presenter is found.
 */
#include "composition/gameplay/GameStateGameCompleted.h"

#include "spine/models/FindModel.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"

namespace Tundralis {

Engine::Routine GameStateGameCompleted::CreateModelsAsync() { co_yield nullptr; }

void GameStateGameCompleted::OnModelsLoaded() {
    if (auto* ui = FindModel<UI::IGameplayWindowsPresenter>(*this)) ui->ShowGameEndWindowImmediately();
}

}  // namespace Tundralis
