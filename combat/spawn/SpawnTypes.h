#pragma once

#include <string>
#include <typeindex>
#include <vector>

namespace Tundralis::EntitiesSpawnSystem {

// Spawn parameter classes of a request or a point (classes implementing ISpawnEntityParam).
using SpawnParams = std::vector<std::type_index>;

// The short class name messages use ("Enemy").
std::string SpawnTypeName(std::type_index type);
// The registered name with its namespace ("Tundralis.Gameplay.Enemies.Enemy").
std::string SpawnTypeFullName(std::type_index type);
// The canonical lower-case text of a GUID text; a text that is no GUID is kept as it is.
std::string CanonicalGuidText(const std::string& text);

}  // namespace Tundralis::EntitiesSpawnSystem
