#pragma once

#include <string>

#include "platform/core/OrderedMap.h"

namespace Tundralis::EntitiesSpawnSystem {

// The points a resolver used, by the canonical text of their GUID, in the
// order they were first used (entries are never removed): false while the
// entity spawned there lives, true once it was released.
struct ResolverSaveData {
    Engine::OrderedMap<std::string, bool> Released;

    // "guid:False|guid:True|" in entry order; the empty map gives "".
    std::string ToSaveText() const;
    // The same after what `out` holds (a save's kept buffer).
    void AppendSaveText(std::string& out) const;
    // Reads that text: pieces that are empty are skipped, pieces that are no
    // "GUID:bool" are counted in `badPieces` and skipped.
    static ResolverSaveData FromSaveText(const std::string& text, int& badPieces);
};

}  // namespace Tundralis::EntitiesSpawnSystem
