#pragma once

namespace Tundralis {

// The dog's scavenge model: how many loot caches its visit digs up, and it
// re-reads the scene's loot caches once the scavenge has spawned them.
class ICompanionScavengeCaches {
public:
    virtual ~ICompanionScavengeCaches() = default;
    // Inside a scavenge: a count drawn from the remote per-scene range, when
    // that range exists for the scene.
    virtual bool TryGetScavengeAttemptsCount(int& count) = 0;
    virtual void RefreshLootCaches() = 0;
};

}  // namespace Tundralis
