#include "composition/gameplay/GameStateGameCompleted.h"

#include "hud/IGameplayWindowsPresenter.h"
#include "spine/models/FindModel.h"

namespace Tundralis {

Engine::Routine GameStateGameCompleted::CreateModelsAsync() { co_yield nullptr; }

void GameStateGameCompleted::OnModelsLoaded() {
    if (auto* ui = FindModel<UI::IGameplayWindowsPresenter>(*this)) ui->ShowGameEndWindowImmediately();
}

}  // namespace Tundralis
