#include "composition/gameplay/GameStateGameCompleted.h"

#include "hud/IGameplayWindowsPresenter.h"

namespace Tundralis {

Engine::Routine GameStateGameCompleted::CreateModelsAsync() { co_yield nullptr; }

void GameStateGameCompleted::OnModelsLoaded() {
    for (IModel* model : EnumerateModels()) {
        if (auto* ui = dynamic_cast<UI::IGameplayWindowsPresenter*>(model)) {
            ui->ShowGameEndWindowImmediately();
            return;
        }
    }
}

}  // namespace Tundralis
