#pragma once

namespace Tundralis {

// The dog's scavenge model (CompanionGoToScavengeModel implements it): how
// many loot caches a scene gets, the re-read of the scene's caches once they
// are spawned, and what the gameplay states and the world tell it.
class ICompanionScavengeCaches {
public:
    virtual ~ICompanionScavengeCaches() = default;
    // The mode's count (expedition or scavenge), when the mode has one.
    virtual bool TryGetScavengeAttemptsCount(int& count) = 0;
    virtual void RefreshLootCaches() = 0;
    // Raises the dog button's blocked state again (after a ladder use, when driving stops).
    virtual void ValidateScavengePossibility() = 0;
    // The player has pressed the dog button once: its hint is no longer forced.
    virtual bool WasCompanionScavengeButtonHinted() const = 0;
    // Once every model of the state is loaded.
    virtual void OnGameLoaded() = 0;
};

}  // namespace Tundralis
