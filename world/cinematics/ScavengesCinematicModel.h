#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// The scavenge state's cinematic model: its intro's end is announced to the
// state instead of showing the HUD, and switching off leaves the spawning,
// companions, defences, markers and mixer alone.
class ScavengesCinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;

    void DisableGameplay() override;
    void IntroCinematicStopped() override;

protected:
    bool AdvancesStoryOnLevelCompleted() const override { return false; }
};

}  // namespace Tundralis::Gameplay
