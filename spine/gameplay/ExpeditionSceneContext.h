#pragma once

#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class ExpeditionSceneContext : public SceneWithEntitiesContext {};

}  // namespace Tundralis::Gameplay
