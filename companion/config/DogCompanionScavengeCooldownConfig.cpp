/*
 * Stores scavenge cooldowns per scene, as a full list and as a map that answers lookups. Parsed
 * entries pass through `Add`, so both containers see the same input, though the map keeps one
 * value per scene. Lookups never fall back to another scene.
 */
#include "companion/config/DogCompanionScavengeCooldownConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "companion/config/RemoteJsonNumbers.h"

namespace Tundralis::Gameplay::Companion {

// On false `cooldown` is left untouched, which separates a missing scene from a configured
// cooldown of 0.
bool DogCompanionScavengeCooldownConfig::TryGetCooldownByScene(Tundralis::Scene scene, float& cooldown) const {
    const auto found = _scavengeCooldownsByScene.find(scene);
    if (found == _scavengeCooldownsByScene.end()) return false;
    cooldown = found->second;
    return true;
}

void DogCompanionScavengeCooldownConfig::Add(ScavengeCooldown cooldown) {
    // With 5 and then 8 seconds for one scene, 5 stays in the map while the list records both.
    _scavengeCooldownsByScene.try_emplace(cooldown.Scene, cooldown.Cooldown);
    _scavengeCooldowns.push_back(std::move(cooldown));
}

void ReadJson(const nlohmann::json& json, DogCompanionScavengeCooldownConfig& config) {
    // Clears the list and the map together; a throw further down leaves the entries added so far.
    config = DogCompanionScavengeCooldownConfig();
    const nlohmann::json& list = json.at("_scavengeCooldowns");
    if (!list.is_array()) throw std::runtime_error("\"_scavengeCooldowns\" is no list");
    for (const nlohmann::json& entry : list) {
        DogCompanionScavengeCooldownConfig::ScavengeCooldown cooldown;
        // Unknown scene names share the `PersistentScene` key, so only the first of them enters
        // the map.
        cooldown.ReadSceneJson(entry);
        cooldown.Cooldown = RemoteFloat(entry.at("Cooldown"));
        config.Add(std::move(cooldown));
    }
}

}  // namespace Tundralis::Gameplay::Companion
