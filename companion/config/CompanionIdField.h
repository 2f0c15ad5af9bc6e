#pragma once

#include <string_view>

#include "companion/FriendshipableObjectId.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Companion {

// An authored companion id: its name ("DogCompanion") or its number. Any
// other value fails the read naming the field; a missing one is the dog.
FriendshipableObjectId ReadCompanionId(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay::Companion
