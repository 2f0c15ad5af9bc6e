#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

class Scavenge;

// The scavenges model's word that the player left a scavenge (any exit).
class IScavengeExitedSource {
public:
    virtual ~IScavengeExitedSource() = default;

    virtual Engine::Event<Scavenge*>& ScavengeExited() = 0;
};

}  // namespace Tundralis
