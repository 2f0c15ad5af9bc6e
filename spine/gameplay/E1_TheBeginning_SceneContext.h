#pragma once

#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class E1_TheBeginning_SceneContext : public SceneWithEntitiesContext {};

}  // namespace Tundralis::Gameplay
