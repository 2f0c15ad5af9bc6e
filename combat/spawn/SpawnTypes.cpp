/*
 * Gives class types the names used in messages, and brings the GUID texts it can parse to one
 * spelling, so different spellings of one GUID compare equal.
 */
#include "combat/spawn/SpawnTypes.h"

#include "framework/Guid.h"
#include "framework/TypeExtensions.h"

namespace Tundralis::EntitiesSpawnSystem {

std::string SpawnTypeName(std::type_index type) { return Brask::TypeExtensions::GetName(type); }

std::string SpawnTypeFullName(std::type_index type) { return Brask::TypeExtensions::GetFullName(type); }

std::string CanonicalGuidText(const std::string& text) {
    Brask::Guid guid;
    return Brask::Guid::TryParse(text, guid) ? guid.ToString() : text;
}

}  // namespace Tundralis::EntitiesSpawnSystem
