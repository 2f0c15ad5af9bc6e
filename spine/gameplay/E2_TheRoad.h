/*
 * A distinct context type for this scene that adds nothing to SceneWithEntitiesContext but its
 * class declaration.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class E2_TheRoad : public SceneWithEntitiesContext {
public:
    ENGINE_CLASS(E2_TheRoad, SceneWithEntitiesContext)
};

}  // namespace Tundralis::Gameplay
