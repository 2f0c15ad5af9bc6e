#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "items/ItemId.h"
#include "spine/scenes/Scene.h"

#include <nlohmann/json_fwd.hpp>

namespace Tundralis {

class CraftingLimitsSettings;

struct ResourceLimitPair {
    std::string resource;  // the item's member name
    int limit = 0;
    Tundralis::ItemId ItemId = Tundralis::ItemId::Undefined;
};

// One scene's crafting limits.
class SceneCraftingLimits {
public:
    std::string scene;  // the scene's member name
    std::vector<ResourceLimitPair> limitsByResource;
    Tundralis::Scene Scene = Tundralis::Scene::PersistentScene;

    // 0 when the item has no limit.
    int GetLimit(ItemId item) const;
    // Turns the names into members (logging those that are none) and fills the item table.
    void Resolve();

private:
    std::unordered_map<ItemId, int> _limits;
};

// The per-scene crafting limits of the "craftingLimits" remote key, read from
// the remote section's document.
class CraftingLimits {
public:
    std::vector<SceneCraftingLimits> limitsByScene;

    // The scene's limits, or an empty entry for the scene.
    SceneCraftingLimits GetForScene(Scene scene) const;
    void Resolve();

    // The section's document as limits: the built-in limits when the configured text is none.
    static const CraftingLimits& Of(const CraftingLimitsSettings& settings);

private:
    std::unordered_map<Tundralis::Scene, const SceneCraftingLimits*> _scenes;
};

// {"limitsByScene":[{"scene":..., "limitsByResource":[{"resource":..., "limit":...}]}]}; throws on another form.
void ReadJson(const nlohmann::json& json, CraftingLimits& limits);

}  // namespace Tundralis
