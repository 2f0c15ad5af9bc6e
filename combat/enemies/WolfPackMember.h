#pragma once

#include "combat/enemies/EnemyComponent.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Enemies {

// Marks a wolf that joins its area's pack while the component is active;
// it has no behaviour of its own.
class WolfPackMember : public EnemyComponent, public IWolfPackMember {
public:
    ENGINE_CLASS(WolfPackMember, EnemyComponent)
};

}  // namespace Tundralis::Gameplay::Enemies
