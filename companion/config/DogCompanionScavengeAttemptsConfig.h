#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "companion/config/DogScavengeSceneBasedSettings.h"
#include "items/rewards/CountRange.h"

namespace Tundralis::Gameplay::Companion {

// The remote "scavengeAttemptsConfig": how many loot caches the dog may dig
// per scavenge scene. {"_scavengeAttempts": [{"_scene": name,
// "NumberOfAttempts": {"_min": n, "_max": m}}]}; the first entry of a scene wins.
class DogCompanionScavengeAttemptsConfig {
public:
    struct ScavengeAttempt : DogScavengeSceneBasedSettings {
        CountRange NumberOfAttempts;
    };

    const std::vector<ScavengeAttempt>& ScavengeAttempts() const { return _scavengeAttempts; }
    bool TryGetAttemptsByScene(Tundralis::Scene scene, CountRange& attemptsRange) const;

    void Add(ScavengeAttempt attempt);

private:
    std::vector<ScavengeAttempt> _scavengeAttempts;
    std::map<Tundralis::Scene, CountRange> _scavengeAttemptsByScene;
};

// Throws on a document of another form.
void ReadJson(const nlohmann::json& json, DogCompanionScavengeAttemptsConfig& config);

}  // namespace Tundralis::Gameplay::Companion
