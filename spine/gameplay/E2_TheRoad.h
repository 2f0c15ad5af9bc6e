#pragma once

#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class E2_TheRoad : public SceneWithEntitiesContext {};

}  // namespace Tundralis::Gameplay
