#pragma once

namespace Tundralis {

class GameplaySessionModel;

// A persistent progress model (daily missions, battle pass, scavenge pass)
// that follows the session of the current gameplay state; each new session
// replaces the previous one, and a disposed session unregisters itself.
class IGameplaySessionRegistrant {
public:
    virtual ~IGameplaySessionRegistrant() = default;

    virtual void RegisterGameplaySessionModel(GameplaySessionModel* session) = 0;
    // The session is being disposed; forget it when it is the one held.
    virtual void UnregisterGameplaySessionModel(GameplaySessionModel* session) = 0;
};

}  // namespace Tundralis
