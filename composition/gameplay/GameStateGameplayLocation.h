#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplay.h"

namespace Tundralis {

// A gameplay state in a playable location: the common models plus the
// notifications and path blockages.
class GameStateGameplayLocation : public GameStateGameplay {
public:
    static constexpr int TotalModelsCount = 75;

    using GameStateGameplay::GameStateGameplay;

    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // Rows 74 and 75.
    static std::vector<GameplayModelRow> LocationRows();

protected:
    Engine::Routine CreateModelsAsync() override;
};

}  // namespace Tundralis
