#pragma once

namespace Tundralis {

class GameplaySessionModel;

// The scavenges model: shows or hides the scene's scavenge entrances by the
// session's story progress.
class IScavengeEntrancesRefresher {
public:
    virtual ~IScavengeEntrancesRefresher() = default;

    virtual void UpdateScavengeEntrancesVisibility(GameplaySessionModel& session) = 0;
};

}  // namespace Tundralis
