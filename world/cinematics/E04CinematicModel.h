#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// Episode 4's cinematic model: the base behaviour alone.
class E04CinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;
};

}  // namespace Tundralis::Gameplay
