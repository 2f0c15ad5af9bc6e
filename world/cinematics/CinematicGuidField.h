#pragma once

#include <string_view>

#include "framework/SerializableGuid.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// An authored GUID field of the cinematics; a text that is no GUID fails the
// read naming the field (ids are compared as canonical GUID text later).
SerializableGuid ReadGuidField(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay
