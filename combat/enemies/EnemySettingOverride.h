#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// A change a theme or an enemy area applies to one spawned enemy (health,
// visuals, sounds), authored by "$type" with its "fields" inside the settings.
class EnemySettingOverride : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EnemySettingOverride, ScriptableObject)
    virtual void ApplyOverride(IModelsHolder& models, Enemy& enemy) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
