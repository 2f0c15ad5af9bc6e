#pragma once

#include <string_view>

#include "framework/SerializableGuid.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay::Tasks {

// A GUID field of a task asset: empty stays empty, a text that is no GUID fails the asset naming the field.
SerializableGuid ReadGuidField(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay::Tasks
