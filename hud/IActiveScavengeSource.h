#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis {

class Scavenge;

// What the HUD follows of the running scavenge (the scavenges model implements it).
class IActiveScavengeSource {
public:
    virtual ~IActiveScavengeSource() = default;
    virtual bool IsScavengeActive() const = 0;
    // The running scavenge's own copy of the story task; null without one.
    virtual Gameplay::Tasks::Task* ActiveScavengeTask() const = 0;
    // Once a scavenge's scene has loaded.
    virtual Engine::Event<Scavenge*>& ScavengeLoadedEvent() = 0;
};

}  // namespace Tundralis
