/*
 * Reads per-scene colours from serialized fields into a list, then indexes that list by scene for
 * lookup.
 */
#include "spine/scenes/GlobalTintSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void SceneTintInfo::ReadFields(const Engine::FieldReader& fields) {
    _scene = ReadSceneField(fields, "_scene", Tundralis::Scene::PersistentScene);
    _color = fields.ColorValue("_color", Engine::Color::White());
}

void GlobalTintSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<SceneTintInfo> tints(fields.ArraySize("_tints"));
    for (size_t i = 0; i < tints.size(); ++i) tints[i].ReadFields(fields.Element("_tints", i));
    _tints = std::move(tints);
    // The map holds pointers into _tints, so it is refilled only once the new list is in place.
    _tintsByScene.clear();
    for (const SceneTintInfo& tint : _tints) _tintsByScene.emplace(tint.Scene(), &tint);
}

// Null when the scene has no entry; a returned pointer lasts until the next ReadFields.
const SceneTintInfo* GlobalTintSettings::Get(Scene scene) const {
    auto it = _tintsByScene.find(scene);
    return it == _tintsByScene.end() ? nullptr : it->second;
}

}  // namespace Tundralis
