#include "app/Heartbeat.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"

namespace Tundralis::Host {

void Heartbeat::Update() {
    // Small epsilon: 90 fixed deltas of 1/90 add up to a hair under one second.
    const auto seconds = static_cast<std::int64_t>(std::floor(Engine::Time::ScaledTime() + 1e-4f));
    while (_secondsPrinted < seconds) {
        ++_secondsPrinted;
        std::printf("game time %llds, frame %lld\n", static_cast<long long>(_secondsPrinted),
                    static_cast<long long>(Engine::Time::FrameCount()));
        std::fflush(stdout);
    }
}

}  // namespace Tundralis::Host
