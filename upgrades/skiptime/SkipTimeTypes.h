#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// The skip-time window's components and the "SkipIdleLootForGems" {group} host call (the offer's gem chunk).
void RegisterSkipTimeTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis
