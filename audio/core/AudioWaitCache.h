#pragma once

#include <cstddef>

#include "platform/async/WaitForSeconds.h"
#include "platform/async/WaitForSecondsRealtime.h"

namespace KorvaneAudio {

// Shared routine waits, so queues that wait the same interval again and again
// make nothing new after the first. Kept for the life of the program.
class AudioWaitCache {
public:
    // Scaled time: stands still while the time scale is 0.
    static const Engine::WaitForSeconds& ForSeconds(float duration);
    // A new real-time wait on every call; runs while the game is paused.
    static Engine::WaitForSecondsRealtime ForRealtimeSeconds(float duration) {
        return Engine::WaitForSecondsRealtime(duration);
    }
    static std::size_t CachedCount();
};

}  // namespace KorvaneAudio
