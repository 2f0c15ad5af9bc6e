#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// Episode 1's cinematic model: completing the fuse box's upgrade task also
// raises the scene's electricity by one level.
class E01CinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;
    void CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task* newTask) override;
};

}  // namespace Tundralis::Gameplay
