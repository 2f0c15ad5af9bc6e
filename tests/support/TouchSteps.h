#pragma once

#include <glm/glm.hpp>

#include "platform/input/Touches.h"
#include "tests/support/TestHost.h"

namespace Tests {

// One touch phase per frame, so the event system sees each phase on its own.
inline void PressAt(TestHost& host, glm::vec2 at) {
    Engine::Touches::Begin(0, at);
    host.StepFrames(1);
}
inline void MoveTouchTo(TestHost& host, glm::vec2 at) {
    Engine::Touches::Move(0, at);
    host.StepFrames(1);
}
inline void ReleaseTouch(TestHost& host) {
    Engine::Touches::End(0);
    host.StepFrames(1);
}

}  // namespace Tests
