#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "combat/enemies/IOverrideApplier.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Enemies {

// A change a theme or an enemy area applies to one spawned enemy (health,
// visuals, sounds), authored by "$type" with its "fields" inside the settings.
class EnemySettingOverride : public Engine::ScriptableObject, public IOverrideApplier {
public:
    ENGINE_CLASS(EnemySettingOverride, ScriptableObject)
    void ApplyOverride(IModelsHolder& models, Enemy& enemy) override = 0;

    // Entry `index` of the list field: its registered "$type" made and its "fields" read;
    // a type that is no override fails the read naming the entry.
    static std::shared_ptr<EnemySettingOverride> Read(const Engine::FieldReader& list, std::string_view field,
                                                      std::size_t index);
};

}  // namespace Tundralis::Gameplay::Enemies
