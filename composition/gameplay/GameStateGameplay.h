#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/core/Event.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"

namespace Tundralis {

class IGameStatesController;
class IPersistentModelsHolder;

// The base of the states in which the player plays. Its composition root
// builds the 73 models common to every gameplay state in one fixed order,
// each with explicit constructor arguments taken from the models before it
// and the persistent ones, each loaded before the next is made. Once every
// model is in place it wires them and starts gameplay: at once on a later
// entry, at the end of the loading screen on the first one.
class GameStateGameplay : public GameplayRowsState {
public:
    static constexpr int TotalModelsCount = 73;
    // The session's current task starts after this row has loaded.
    static constexpr int StartTaskAfterRow = 38;
    // The world-progress models whose saving the off-story states switch off.
    static constexpr int EntitiesSpawnRow = 12;
    static constexpr int DestructibleObjectsRow = 19;
    static constexpr int StateChangableObjectsRow = 37;

    GameStateGameplay(IPersistentModelsHolder& persistentModels, IGameStatesController& gameStatesController);

    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // The base disposal, then the loading model is no longer listened to.
    void Dispose() override;

    // Rows 1 to 73 in their fixed order; the classes still to come have no creator.
    static std::vector<GameplayModelRow> CommonRows();

    // True until the first gameplay start that followed the loading screen;
    // shared by every gameplay state and kept across a whole-game reload.
    static bool IsFirstLoad() { return _isFirstLoad; }
    // A fresh program run (tests).
    static void ResetFirstLoad() { _isFirstLoad = true; }

protected:
    Engine::Routine CreateModelsAsync() override;
    // The wiring step.
    void OnModelsLoaded() override;
    virtual void StartGameplayInternal() = 0;

    // The common rows this state builds; CommonRows() unless a test says otherwise.
    virtual std::vector<GameplayModelRow> CommonModelRows() const { return CommonRows(); }
    // Makes, registers and loads the built rows one after another.
    Engine::Routine CreateRows(std::vector<GameplayModelRow> rows);
    // Showing the HUD: the gameplay window over this state's models.
    // The dog button's hint on open: true until the player has pressed it once; none without the dog's model.
    std::optional<bool> DogScavengeHint() const;
    void ShowGameplayHud(std::optional<bool> dogScavengeHintEnabled = std::nullopt,
                         std::function<void()> shown = {});
    void ShowGameplayHud(UI::IGameplayWindowsPresenter::GameplayWindowOptions options);
    // Tries the intro of the state's cinematic model; true when one plays.
    bool TryShowIntro();
    // The spawned entities, destroyed objects and object states are not kept.
    void SwitchWorldProgressSavingOff();

    IGameStatesController& GameStatesController() const { return _gameStatesController; }

private:
    void StartGameplay();
    void OnGameLoadingCompleted();

    IGameStatesController& _gameStatesController;
    static inline bool _isFirstLoad = true;
    // Inside StartGameplay: the HUD it shows takes over from the loading screen.
    bool _startingGameplay = false;
    Engine::Subscription _loadingCompleted;
};

}  // namespace Tundralis
