#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Companion {

// A companion id written as its name ("DogCompanion") or its number; none for any other value.
std::optional<FriendshipableObjectId> CompanionIdFromJson(const nlohmann::json& value);

// An authored companion id; any other value fails the read naming the
// field, a missing one is the dog.
FriendshipableObjectId ReadCompanionId(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay::Companion
