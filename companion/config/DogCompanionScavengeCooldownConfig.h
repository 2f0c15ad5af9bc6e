#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "companion/config/DogScavengeSceneBasedSettings.h"

namespace Tundralis::Gameplay::Companion {

// The remote "scavengeCooldownConfig": the dog's scavenge-send cooldown per
// scavenge scene, in seconds. {"_scavengeCooldowns": [{"_scene": name,
// "Cooldown": seconds}]}; the first entry of a scene wins.
class DogCompanionScavengeCooldownConfig {
public:
    struct ScavengeCooldown : DogScavengeSceneBasedSettings {
        float Cooldown = 0.0f;
    };

    const std::vector<ScavengeCooldown>& ScavengeCooldowns() const { return _scavengeCooldowns; }
    bool TryGetCooldownByScene(Tundralis::Scene scene, float& cooldown) const;

    void Add(ScavengeCooldown cooldown);

private:
    std::vector<ScavengeCooldown> _scavengeCooldowns;
    std::map<Tundralis::Scene, float> _scavengeCooldownsByScene;
};

// Throws on a document of another form.
void ReadJson(const nlohmann::json& json, DogCompanionScavengeCooldownConfig& config);

}  // namespace Tundralis::Gameplay::Companion
