#pragma once

#include "platform/core/Event.h"

namespace Tundralis {

// The object-defence model's events the HUD's defence bar follows, each with
// the defended object's id.
class IObjectDefenseEvents {
public:
    virtual ~IObjectDefenseEvents() = default;
    virtual Engine::Event<int>& DefenseStarted() = 0;
    virtual Engine::Event<int>& DefenseFinished() = 0;
    virtual Engine::Event<int>& ObjectDestroyed() = 0;
};

}  // namespace Tundralis
