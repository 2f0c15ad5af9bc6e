#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat/enemies/VisualLayer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Enemies {

// Looks per enemy type: `_visualPresetsData`, each with `_enemyType`,
// `BaseLayers` and `AccessoryLayers` (a layer: "material" and "Entries" of
// {"Mesh": name}). The first preset of a type wins.
class EnemiesVisualPresetsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EnemiesVisualPresetsSettings, ScriptableObject)

    struct VisualPreset {
        std::optional<std::type_index> _enemyType;
        std::vector<VisualLayer> BaseLayers;
        std::vector<VisualLayer> AccessoryLayers;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void SetPresets(std::vector<VisualPreset> presets);

    bool DoesEnemyHavePreset(std::type_index enemyType) const { return _byType.contains(enemyType); }
    // A random base and accessory layer of the type's preset (either null when
    // its list is empty); true when a base layer was picked.
    bool TryGetRandomVisuals(std::type_index enemyType, const VisualLayer*& baseLayer,
                             const VisualLayer*& accessoryLayer) const;

private:
    void Index();

    std::vector<VisualPreset> _visualPresetsData;
    std::unordered_map<std::type_index, std::size_t> _byType;
};

}  // namespace Tundralis::Gameplay::Enemies
