#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tundralis::Gameplay::Companion {

// Numbers of the dog's remote records: an integer in the 32-bit range, a
// float in the float range; anything else throws, so the record is refused
// instead of taking a wrapped or infinite value.
int RemoteInt(const nlohmann::json& value);
float RemoteFloat(const nlohmann::json& value);

}  // namespace Tundralis::Gameplay::Companion
