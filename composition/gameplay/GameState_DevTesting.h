#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// The development test scene with the full gameplay model set; the progress
// of its scene objects is not saved.
class GameState_DevTesting : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 76;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::DevTesting; }
    Scene GetRequiredScene() const override { return Scene::DevTesting; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // Row 76.
    static std::vector<GameplayModelRow> DevTestingRows();

protected:
    Engine::Routine CreateModelsAsync() override;
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
