#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace TweenTests {

// A tweened float living outside the library, as game state would.
struct Box {
    float value = 0.0f;
};

inline Engine::Tween FloatTo(Box& box, float end, float duration) {
    return Engine::Tweens::To([&box] { return box.value; }, [&box](float v) { box.value = v; }, end, duration)
        .SetTarget(&box);
}

// Every test starts and ends with an empty library and a captured log.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Tweens::Reset(); }
    void TearDown() override { Engine::Tweens::Reset(); }

    static void Step(float delta, int times = 1) {
        for (int i = 0; i < times; ++i) Engine::Tweens::Update(delta, delta);
    }

    Engine::LogCapture log;
    std::vector<std::string> events;
};

}  // namespace TweenTests
