#pragma once

#include <cstdint>

#include "platform/core/Clock.h"
#include "spine/connection/IGameplayClock.h"
#include "tests/spine/saving_Fakes.h"

namespace SdkTests {

// The SDK's game models over the real save store: a fresh data folder and
// saving coordinator, the device clock pinned.
class SdkModelsTest : public SpineTests::SpineFixture {
protected:
    // 2025-10-09 08:53:20 UTC; the next daily reset is 2025-10-10 02:00 UTC.
    static constexpr std::int64_t kNow = 1760000000;
    static constexpr std::int64_t kNextReset = 1760061600;

    SdkModelsTest() {
        Engine::Clock::Set(kNow);
        ReadySaving();
    }
    ~SdkModelsTest() override { Engine::Clock::UseDeviceClock(); }
};

// A gameplay clock the test moves by hand; it stands still unless moved (a paused game).
class ManualClock : public Tundralis::IGameplayClock {
public:
    float Time() const override { return now; }
    float now = 0.0f;
};

}  // namespace SdkTests
