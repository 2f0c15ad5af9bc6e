#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// Episode 2's cinematic model: inspecting the pistol opens the junkyard's
// entrance gate one level, in the data and on the scene object.
class E02CinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;
    void CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task* newTask) override;
};

}  // namespace Tundralis::Gameplay
