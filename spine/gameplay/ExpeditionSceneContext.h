/*
 * A distinct context type for expedition scenes, which relies on SceneWithEntitiesContext for its
 * fields and behaviour.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "spine/gameplay/SceneWithEntitiesContext.h"

namespace Tundralis::Gameplay {

class ExpeditionSceneContext : public SceneWithEntitiesContext {
public:
    ENGINE_CLASS(ExpeditionSceneContext, SceneWithEntitiesContext)
};

}  // namespace Tundralis::Gameplay
