#pragma once

#include "world/cinematics/CinematicModelBase.h"

namespace Tundralis::Gameplay {

// Episode 3's cinematic model: the base behaviour alone.
class E03CinematicModel final : public CinematicModelBase {
public:
    using CinematicModelBase::CinematicModelBase;
};

}  // namespace Tundralis::Gameplay
