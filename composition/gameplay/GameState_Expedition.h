#pragma once

#include <optional>
#include <vector>

#include "composition/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// The player drives an expedition segment. The segment is loaded before the
// state counts as loaded, and nothing of the world progress here is saved.
// A segment that fails to load sends the player back to the story scene
// instead of starting play on a broken segment.
class GameState_Expedition : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 80;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::Expedition; }
    Scene GetRequiredScene() const override { return Scene::ExpeditionTesting; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // Rows 76 to 80.
    static std::vector<GameplayModelRow> ExpeditionRows();

    bool HasExpeditionLoadFailed() const { return _expeditionLoadFailed; }

protected:
    Engine::Routine CreateModelsAsync() override;
    void OnModelsLoaded() override;
    void StartGameplayInternal() override;

private:
    void ReturnToStoryScene();
    // The HUD has finished showing: the chunk's goal appears (not started
    // yet) and the camera points at its target.
    void OnGameplayWindowShown();
    // The HUD's window has been created: the dog-scavenge button's hint its
    // view model gets before the window binds it, decided on the chunk the
    // expedition is on by then. On an adventure chunk it is on exactly until
    // the player has pressed the button once; elsewhere the button keeps its own.
    std::optional<bool> OnGameplayWindowCreated() const;

    bool _expeditionLoadFailed = false;
};

}  // namespace Tundralis
