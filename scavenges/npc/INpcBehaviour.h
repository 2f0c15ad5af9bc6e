#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// One pluggable behaviour of an NPC interaction point. The point starts all
// of its behaviours when the player walks in, ends them when the player walks
// out, and reports its own completion once every behaviour counts as completed.
class INpcBehaviour {
public:
    virtual ~INpcBehaviour() = default;
    // Raised by a completable behaviour when it is done.
    virtual Engine::Event<>& CompletedEvent() = 0;
    virtual bool IsCompleted() const = 0;
    virtual void TryStart() = 0;
    virtual void End() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Tundralis::Gameplay
