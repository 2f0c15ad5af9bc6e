/*
 * Reads one range from two required integers, both converted before the assignment, so a throw
 * leaves `count.Range` as it was.
 */
#include "companion/config/DogExpeditionScavengeAttemptsCount.h"

#include <nlohmann/json.hpp>

#include "companion/config/RemoteJsonNumbers.h"

namespace Tundralis::Gameplay::Companion {

void ReadJson(const nlohmann::json& json, DogExpeditionScavengeAttemptsCount& count) {
    count.Range = CountRange(RemoteInt(json.at("_min")), RemoteInt(json.at("_max")));
}

}  // namespace Tundralis::Gameplay::Companion
