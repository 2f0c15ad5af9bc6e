#pragma once

namespace Tundralis {

class GameplaySessionModel;

// A persistent progress model (daily missions, battle pass, scavenge pass)
// that follows the session of the current gameplay state; each new session
// replaces the previous one.
class IGameplaySessionRegistrant {
public:
    virtual ~IGameplaySessionRegistrant() = default;

    virtual void RegisterGameplaySessionModel(GameplaySessionModel* session) = 0;
};

}  // namespace Tundralis
