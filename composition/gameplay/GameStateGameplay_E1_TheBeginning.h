#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayEpisode.h"

namespace Tundralis {

// The first episode: the player wakes up in the frozen land; the HUD shows at once.
class GameStateGameplay_E1_TheBeginning
    : public GameStateGameplayEpisode<GameStateGameplay_E1_TheBeginning, GameStateType::E1_TheBeginning, Scene::E1_TheBeginning, 77> {
public:
    using GameStateGameplayEpisode::GameStateGameplayEpisode;

    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
