#pragma once

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// A once-only enter trigger as the avatar's world objects see it
// (SingleEnterTrigger implements it).
class ISingleEnterTrigger {
public:
    virtual ~ISingleEnterTrigger() = default;
    virtual Engine::Event<>& EnterEvent() = 0;
    virtual Engine::Event<>& InitializedEvent() = 0;
    virtual bool Entered() const = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace Tundralis::Gameplay
