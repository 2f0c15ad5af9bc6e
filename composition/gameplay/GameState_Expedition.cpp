/*
 * Builds an expedition's models, loads its segment and only then lets play start.
 * CreateModelsAsync waits for the load and turns an exception into a flag, which OnModelsLoaded
 * reads to choose between the normal wiring and a switch back to the story scene. After a good
 * load StartGameplayInternal shows the HUD with two callbacks, one choosing the dog hint and one
 * setting the chunk goal.
 */
#include "composition/gameplay/GameState_Expedition.h"

#include <exception>
#include <string>

#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "composition/gameplay/IExpeditionLoading.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/Log.h"
#include "spine/gameplay/ExpeditionSceneContext.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "world/cinematics/IExpeditionChunkGoals.h"

namespace Tundralis {

std::vector<GameplayModelRow> GameState_Expedition::ExpeditionRows() {
    return {
        {76, "ExpeditionCinematicModel", {}},
        {77, "ExpeditionLoaderModel", {}},
        {78, "ExpeditionChunkGoalModel", {}},
        {79, "ExpeditionModel", {}},
        {80, "ExpeditionCloudUploadModel", {}},
    };
}

Engine::Routine GameState_Expedition::CreateModelsAsync() {
    // Reset on every build so that an earlier failure doesn't send a new entry back.
    _expeditionLoadFailed = false;
    co_yield GameStateGameplayLocation::CreateModelsAsync();
    // The companion's scavenge settings source and the character's collider
    // switch join here with the companion and character models.
    if (auto* scenes = Get<ScenesModel>(true)) scenes->TryGetActiveSceneContext<Gameplay::ExpeditionSceneContext>(false);
    co_yield CreateRows(ExpeditionRows());
    if (auto* expedition = FindOwnProvider<Gameplay::Expeditions::IExpeditionLoading>()) {
        Engine::Task<void> loading = expedition->LoadExpedition();
        loading.Start();
        // The task is a local of the coroutine, so the captured reference stays valid while the
        // routine is suspended here.
        co_yield Engine::WaitUntil([&loading] { return loading.IsCompleted(); });
        try {
            // Called only so that an exception from the load is thrown here, inside the try.
            loading.Result();
        } catch (const std::exception& error) {
            _expeditionLoadFailed = true;
            Engine::Log::Error(std::string("Expedition loading failed: ") + error.what());
        } catch (...) {
            _expeditionLoadFailed = true;
            Engine::Log::Error("Expedition loading failed: unknown error");
        }
    }
    SwitchWorldProgressSavingOff();
}

void GameState_Expedition::OnModelsLoaded() {
    // Skipping the base call means that StartGameplay isn't run and the loading-completed event
    // isn't subscribed, so the end of the loading screen can't start play here.
    if (_expeditionLoadFailed) {
        ReturnToStoryScene();
        return;
    }
    GameStateGameplayLocation::OnModelsLoaded();
}

void GameState_Expedition::ReturnToStoryScene() {
    auto* progress = Get<GlobalProgressModel>(true);
    auto* switching = Get<SceneSwitchingModel>(true);
    if (progress == nullptr || switching == nullptr) return;
    switching->SwitchScene(progress->CurrentScene(), progress->GetCurrentGameState(), true);
}

void GameState_Expedition::StartGameplayInternal() {
    // The expedition is told first, because the window callbacks below query it and its chunk
    // goals.
    if (auto* expedition = FindOwnProvider<Gameplay::Expeditions::IExpeditionLoading>())
        expedition->OnExpeditionLoadedInitial();
    UI::IGameplayWindowsPresenter::GameplayWindowOptions options;
    options.created = [this]() { return OnGameplayWindowCreated(); };
    options.shown = [this]() { OnGameplayWindowShown(); };
    ShowGameplayHud(std::move(options));
}

std::optional<bool> GameState_Expedition::OnGameplayWindowCreated() const {
    const auto* expedition = FindOwnProvider<Gameplay::Expeditions::IExpeditionLoading>();
    const auto* dogScavenge = FindOwnProvider<ICompanionScavengeCaches>();
    // Unlike DogScavengeHint, this can return false: on an adventure chunk a button already
    // pressed gives false, and one not yet pressed gives true.
    if (expedition == nullptr || dogScavenge == nullptr || !expedition->IsOnAdventureChunk()) return std::nullopt;
    return !dogScavenge->WasCompanionScavengeButtonHinted();
}

void GameState_Expedition::OnGameplayWindowShown() {
    // The panel shows the chunk's goal before the first stop, without starting it.
    auto* goals = FindOwnProvider<Gameplay::Expeditions::IExpeditionChunkGoals>();
    if (goals == nullptr) return;
    // The goal is updated first so that the focus call works on the current goal's target.
    goals->UpdateCurrentGoal(false);
    goals->FocusCurrentGoalTarget();
}

}  // namespace Tundralis
