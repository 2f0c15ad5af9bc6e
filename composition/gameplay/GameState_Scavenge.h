#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayLocation.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The player is inside a scavenge location: the HUD waits for the intro, and
// nothing of the world progress here is saved.
class GameState_Scavenge : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 77;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::Scavenge; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // Rows 76 and 77.
    static std::vector<GameplayModelRow> ScavengeRows();

    void Dispose() override;

protected:
    Engine::Routine CreateModelsAsync() override;
    void StartGameplayInternal() override;

private:
    void IntroCinematicStopped();
    void UnsubscribeIntroStopped();

    Engine::SubscriptionId _introStoppedId = 0;
};

}  // namespace Tundralis
