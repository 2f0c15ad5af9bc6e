/*
 * Keeps the allowed number of digs per scene in two forms: a list with every entry in document
 * order, and a map for lookup by scene. `Add` fills both and is the single way in, which keeps
 * them in step. `ReadJson` resets the config and passes each parsed entry to `Add`.
 */
#include "companion/config/DogCompanionScavengeAttemptsConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "companion/config/RemoteJsonNumbers.h"

namespace Tundralis::Gameplay::Companion {

bool DogCompanionScavengeAttemptsConfig::TryGetAttemptsByScene(Tundralis::Scene scene,
                                                                CountRange& attemptsRange) const {
    // `attemptsRange` is written only on success, so a caller may preset a fallback and keep it
    // when the scene is absent.
    const auto found = _scavengeAttemptsByScene.find(scene);
    if (found == _scavengeAttemptsByScene.end()) return false;
    attemptsRange = found->second;
    return true;
}

void DogCompanionScavengeAttemptsConfig::Add(ScavengeAttempt attempt) {
    // `try_emplace` leaves an existing scene alone: after 1 to 2 and then 3 to 4 for one scene,
    // the list holds both and the lookup gives 1 to 2. It runs before `attempt` is moved away.
    _scavengeAttemptsByScene.try_emplace(attempt.Scene, attempt.NumberOfAttempts);
    _scavengeAttempts.push_back(std::move(attempt));
}

void ReadJson(const nlohmann::json& json, DogCompanionScavengeAttemptsConfig& config) {
    config = DogCompanionScavengeAttemptsConfig();
    const nlohmann::json& list = json.at("_scavengeAttempts");
    if (!list.is_array()) throw std::runtime_error("\"_scavengeAttempts\" is no list");
    for (const nlohmann::json& entry : list) {
        DogCompanionScavengeAttemptsConfig::ScavengeAttempt attempt;
        attempt.ReadSceneJson(entry);
        const nlohmann::json& range = entry.at("NumberOfAttempts");
        // Both bounds are required, and a fractional or oversized one throws.
        attempt.NumberOfAttempts = CountRange(RemoteInt(range.at("_min")), RemoteInt(range.at("_max")));
        config.Add(std::move(attempt));
    }
}

}  // namespace Tundralis::Gameplay::Companion
