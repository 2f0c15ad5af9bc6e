#pragma once

namespace Tundralis {

// The dog's scavenge model: it re-reads the scene's loot caches once the
// scavenge has spawned them.
class ICompanionScavengeCaches {
public:
    virtual ~ICompanionScavengeCaches() = default;
    virtual void RefreshLootCaches() = 0;
};

}  // namespace Tundralis
