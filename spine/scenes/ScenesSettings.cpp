/*
 * Reads the per-scene entries of the settings asset and indexes them by scene for Get. The index
 * points into the entry list, so the two must change together.
 */
#include "spine/scenes/ScenesSettings.h"

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis {

void SceneSettings::ReadFields(const Engine::FieldReader& fields) {
    _scene = ReadSceneField(fields, "_scene", Scene::PersistentScene);
    _name = fields.String("_name");
    _loadingSceneSprite = fields.String("_loadingSceneSprite");
    _isEpisode = fields.Bool("_isEpisode");
    _snowfall = fields.Int("Snowfall");
}

void ScenesSettings::ReadFields(Engine::FieldReader& fields) {
    // Filled apart and moved in at the end, so an exception while reading an entry leaves the old
    // list and index intact.
    std::vector<SceneSettings> settings(fields.ArraySize("_settings"));
    for (size_t i = 0; i < settings.size(); ++i) settings[i].ReadFields(fields.Element("_settings", i));
    _settings = std::move(settings);
    RebuildMap();
}

// Must run after each change to `_settings`, whose elements the map points at. emplace keeps the
// first entry of a scene: with two for PrisonScene, Get returns the earlier one.
void ScenesSettings::RebuildMap() {
    _settingsByScene.clear();
    for (const SceneSettings& entry : _settings) _settingsByScene.emplace(entry.Scene(), &entry);
}

const SceneSettings* ScenesSettings::Get(Scene scene) const {
    auto it = _settingsByScene.find(scene);
    if (it != _settingsByScene.end()) return it->second;
    // Another scene's settings would show the wrong name and picture; none is safer.
    Engine::Log::Error(Brask::TextFormat::Format("Scene {0} settings not found.", SceneText(scene)));
    return nullptr;
}

}  // namespace Tundralis
