/*
 * Holds timed suppressions of room occlusion and air absorption as end times on the unscaled
 * clock, which the Suppress calls push out and the Is queries compare with the current time.
 */
#include "audio/core/AudioRuntimeFlags.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace KorvaneAudio {

namespace {
// Only ever lengthens a suppression: at time 10 with an end of 15, a request for 2 seconds gives
// 12 and is ignored. Negative seconds count as zero.
void Extend(float& until, float seconds) {
    const float end = Engine::Time::UnscaledTime() + std::max(seconds, 0.0f);
    if (end > until) until = end;
}
}  // namespace

void AudioRuntimeFlags::SuppressRoomOcclusion(float seconds) { Extend(RoomOcclusionSuppressedUntil, seconds); }
void AudioRuntimeFlags::SuppressAirAbsorption(float seconds) { Extend(AirAbsorptionSuppressedUntil, seconds); }

bool AudioRuntimeFlags::IsRoomOcclusionSuppressed() {
    return Engine::Time::UnscaledTime() < RoomOcclusionSuppressedUntil;
}
bool AudioRuntimeFlags::IsAirAbsorptionSuppressed() {
    return Engine::Time::UnscaledTime() < AirAbsorptionSuppressedUntil;
}

void AudioRuntimeFlags::Reset() {
    PrecreateAirAbsorptionLPF = false;
    RoomOcclusionSuppressedUntil = 0.0f;
    AirAbsorptionSuppressedUntil = 0.0f;
}

}  // namespace KorvaneAudio
