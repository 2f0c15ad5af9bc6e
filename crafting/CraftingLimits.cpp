/*
 * Parses per-scene crafting limits from JSON and answers lookups by scene and item. ReadJson fills
 * the text lists, then Resolve turns the names into enum values and builds the maps, so lookups
 * find nothing before Resolve has run.
 */
#include "crafting/CraftingLimits.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/EnumParseHelper.h"
#include "spine/settings/remote/CraftingLimitsSettings.h"

namespace Tundralis {

int SceneCraftingLimits::GetLimit(ItemId item) const {
    auto found = _limits.find(item);
    // An item without a limit gives 0, the same as an item whose limit is written as 0.
    return found == _limits.end() ? 0 : found->second;
}

void SceneCraftingLimits::Resolve() {
    _limits.clear();
    for (ResourceLimitPair& pair : limitsByResource) {
        Brask::EnumParseHelper::TryParse(pair.resource, pair.ItemId, ItemId::Undefined);
        // emplace keeps the first limit when two entries resolve to the same item: 5 then 8 leaves
        // 5.
        _limits.emplace(pair.ItemId, pair.limit);
    }
    Brask::EnumParseHelper::TryParse(scene, Scene, Scene::PersistentScene);
}

SceneCraftingLimits CraftingLimits::GetForScene(Tundralis::Scene scene) const {
    auto found = _scenes.find(scene);
    if (found != _scenes.end()) return *found->second;
    SceneCraftingLimits empty;
    // An unlisted scene gets an empty result carrying its id and name, so GetLimit on it returns
    // 0.
    empty.Scene = scene;
    empty.scene = std::string(Brask::EnumName(scene));
    return empty;
}

void CraftingLimits::Resolve() {
    _scenes.clear();
    // The map points into limitsByScene, so this must run again after that list changes.
    for (SceneCraftingLimits& entry : limitsByScene) {
        entry.Resolve();
        _scenes.emplace(entry.Scene, &entry);
    }
}

const CraftingLimits& CraftingLimits::Of(const CraftingLimitsSettings& settings) {
    return settings.Document().As<CraftingLimits>();
}

void ReadJson(const nlohmann::json& json, CraftingLimits& limits) {
    limits = CraftingLimits{};
    const nlohmann::json& scenes = json.at("limitsByScene");
    if (!scenes.is_array()) throw std::runtime_error("'limitsByScene' is no list");
    for (const nlohmann::json& sceneEntry : scenes) {
        SceneCraftingLimits scene;
        scene.scene = sceneEntry.at("scene").get<std::string>();
        const nlohmann::json& pairs = sceneEntry.at("limitsByResource");
        if (!pairs.is_array()) throw std::runtime_error("'limitsByResource' is no list");
        for (const nlohmann::json& pairEntry : pairs)
            scene.limitsByResource.push_back(
                {pairEntry.at("resource").get<std::string>(), pairEntry.at("limit").get<int>()});
        limits.limitsByScene.push_back(std::move(scene));
    }
    limits.Resolve();
}

}  // namespace Tundralis
