#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayEpisode.h"

namespace Tundralis {

// The fourth episode: its intro or the HUD, the expeditions, then the enemy waves.
class GameStateGameplay_E4_TheCure
    : public GameStateGameplayEpisode<GameStateGameplay_E4_TheCure, GameStateType::E4_TheCure, Scene::E4_TheCure, 80> {
public:
    using GameStateGameplayEpisode::GameStateGameplayEpisode;

    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
