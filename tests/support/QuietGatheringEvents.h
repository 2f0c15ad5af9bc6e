#pragma once

#include "items/GatheringToolType.h"
#include "player/gathering/ICharacterGatheringEvents.h"
#include "platform/core/Event.h"

namespace Tests {

// The avatar's gathering as its listeners see it: no tool in use, and the
// four events raised only by the test.
class QuietGatheringEvents : public Tundralis::Gameplay::ICharacterGatheringEvents {
public:
    Engine::Event<>& GatheringStarted() override { return started; }
    Engine::Event<>& GatheringStopped() override { return stopped; }
    Engine::Event<>& GatheringFailureStarted() override { return failureStarted; }
    Engine::Event<>& GatheringFailureStopped() override { return failureStopped; }
    bool TryGetToolTypeInUse(Tundralis::GatheringToolType&) const override { return false; }

    Engine::Event<> started, stopped, failureStarted, failureStopped;
};

}  // namespace Tests
