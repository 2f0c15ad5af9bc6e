#pragma once

#include <nlohmann/json_fwd.hpp>

#include "items/rewards/CountRange.h"

namespace Tundralis::Gameplay::Companion {

// The remote "dogExpeditionScavengeAttemptsConfig": how many loot caches the
// dog may dig in an expedition chunk, {"_min": n, "_max": m}.
struct DogExpeditionScavengeAttemptsCount {
    CountRange Range;
};

// Throws on a document of another form.
void ReadJson(const nlohmann::json& json, DogExpeditionScavengeAttemptsCount& count);

}  // namespace Tundralis::Gameplay::Companion
