/*
 * Gives this scene a context type of its own, with its fields and behaviour inherited from
 * SceneWithEntitiesContext.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class E1_TheBeginning_SceneContext : public SceneWithEntitiesContext {
public:
    ENGINE_CLASS(E1_TheBeginning_SceneContext, SceneWithEntitiesContext)
};

}  // namespace Tundralis::Gameplay
