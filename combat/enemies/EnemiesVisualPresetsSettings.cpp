/*
 * Reads the visual presets of enemy types and picks random layers from them. ReadFields builds a
 * whole list and passes it to SetPresets, which stores it and calls Index to rebuild the map from
 * type to list position. TryGetRandomVisuals uses that map, so a change to the list has to be
 * followed by Index.
 */
#include "combat/enemies/EnemiesVisualPresetsSettings.h"

#include <string>

#include "combat/enemies/VisualLayerFields.h"
#include "framework/SerializableType.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

std::vector<VisualLayer> ReadLayers(const Engine::FieldReader& preset, const char* field) {
    std::vector<VisualLayer> layers;
    for (std::size_t i = 0, n = preset.ArraySize(field); i < n; ++i)
        layers.push_back(VisualLayerFields::Read(preset.Element(field, i)));
    return layers;
}

const VisualLayer* RandomLayer(const std::vector<VisualLayer>& layers) {
    if (layers.empty()) return nullptr;
    // Needs an exclusive upper bound from Range: three layers allow the indices 0, 1 and 2 only.
    return &layers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(layers.size())))];
}

}  // namespace

void EnemiesVisualPresetsSettings::ReadFields(Engine::FieldReader& fields) {
    // Filled as a local list, so an exception midway leaves the stored presets and their index as
    // they were.
    std::vector<VisualPreset> presets(fields.ArraySize("_visualPresetsData"));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Engine::FieldReader preset = fields.Element("_visualPresetsData", i);
        const std::string typeName = preset.String("_enemyType");
        presets[i]._enemyType = SerializableType::GetTypeFromStr(typeName);
        if (!presets[i]._enemyType) preset.Fail("_enemyType", "'" + typeName + "' is no enemy type");
        presets[i].BaseLayers = ReadLayers(preset, "BaseLayers");
        presets[i].AccessoryLayers = ReadLayers(preset, "AccessoryLayers");
    }
    SetPresets(std::move(presets));
}

void EnemiesVisualPresetsSettings::SetPresets(std::vector<VisualPreset> presets) {
    _visualPresetsData = std::move(presets);
    Index();
}

void EnemiesVisualPresetsSettings::Index() {
    _byType.clear();
    // try_emplace ignores a type already present: presets 0 and 2 of the same type leave 0 in the
    // map. Presets without a type are skipped.
    for (std::size_t i = 0; i < _visualPresetsData.size(); ++i)
        if (_visualPresetsData[i]._enemyType) _byType.try_emplace(*_visualPresetsData[i]._enemyType, i);
}

bool EnemiesVisualPresetsSettings::TryGetRandomVisuals(std::type_index enemyType, const VisualLayer*& baseLayer,
                                                       const VisualLayer*& accessoryLayer) const {
    baseLayer = nullptr;
    accessoryLayer = nullptr;
    const auto found = _byType.find(enemyType);
    if (found == _byType.end()) return false;
    const VisualPreset& preset = _visualPresetsData[found->second];
    baseLayer = RandomLayer(preset.BaseLayers);
    accessoryLayer = RandomLayer(preset.AccessoryLayers);
    return baseLayer != nullptr;
}

}  // namespace Tundralis::Gameplay::Enemies
