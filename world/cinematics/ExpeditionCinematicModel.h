#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// The expedition state's cinematic model: its expedition goals play scene
// cinematics around which it switches gameplay off and on, and coming back it
// returns to the HUD and refreshes the current goal.
class ExpeditionCinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;

    void DisableGameplay() override;
    void EnableGameplay() override;
    // Right before a goal plays a scene cinematic, and when it has completed.
    void OnExpeditionCinematicStarted();
    void OnExpeditionCinematicStopped();

protected:
    bool AdvancesStoryOnLevelCompleted() const override { return false; }
};

}  // namespace Tundralis::Gameplay
