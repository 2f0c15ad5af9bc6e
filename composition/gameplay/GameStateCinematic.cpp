/*
 * Loads the cinematic scene model, then begins the cinematic at once if there is no loading model
 * or loading has finished; the LoadingCompleted event leads to the same BeginCinematic.
 */
#include "composition/gameplay/GameStateCinematic.h"

#include "spine/loading/GameLoadingModel.h"
#include "spine/models/FindModel.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/scenes/ScenesModel.h"
#include "world/cinematics/CinematicSceneModel.h"
#include "world/cinematics/ICinematicScenePlayer.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameStateCinematic::CinematicRows() { return {{1, "CinematicSceneModel", {}}}; }

Engine::Routine GameStateCinematic::CreateModelsAsync() {
    auto* scenes = Get<ScenesModel>(true);
    auto* progress = Get<GlobalProgressModel>(true);
    // Without them the count check names the missing row.
    if (scenes == nullptr || progress == nullptr) co_return;
    co_yield LoadModel(std::make_unique<Gameplay::CinematicSceneModel>(*scenes, *progress));
}

void GameStateCinematic::OnModelsLoaded() {
    auto* loading = Get<GameLoadingModel>(true);
    if (loading == nullptr || loading->IsLoadingFinished()) BeginCinematic();
    // Releases an earlier subscription before a new one is made, so the two never overlap.
    _loadingCompleted = Engine::Subscription();
    if (loading != nullptr) _loadingCompleted = Engine::Subscription(loading->LoadingCompleted, [this] { BeginCinematic(); });
}

void GameStateCinematic::BeginCinematic() {
    // The window is shown before the player begins. Each step is skipped on its own when its model
    // is not found.
    if (auto* ui = FindModel<UI::IGameplayWindowsPresenter>(EnumerateModels())) ui->ShowCinematicWindow();
    if (auto* player = FindModel<Gameplay::ICinematicScenePlayer>(Models())) player->Begin();
}

void GameStateCinematic::Dispose() {
    GameStateBase::Dispose();
    // The handler captures this state, so it must not stay subscribed once the state is disposed.
    _loadingCompleted = Engine::Subscription();
}

}  // namespace Tundralis
