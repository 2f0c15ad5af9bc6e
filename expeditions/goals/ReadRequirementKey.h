#pragma once

// Include in .cpp files only: it brings in the JSON library through the enum reader.

#include <cstdint>

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

// The key (by name or number) and the value of a keyed requirement.
template <typename Key>
void ReadRequirementKey(const Engine::FieldReader& fields, Key& key, std::int32_t& value) {
    key = EnumField::Read(fields, "_requirementKey", key);
    value = fields.Int("_value", value);
}

}  // namespace Tundralis::Gameplay
