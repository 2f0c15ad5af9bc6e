#pragma once

namespace KorvaneAudio {

// Run-time switches shared by the audio components. Static: a whole-game
// reload keeps them (they are times on the unscaled clock, which goes on).
class AudioRuntimeFlags {
public:
    static inline bool PrecreateAirAbsorptionLPF = false;
    static inline float RoomOcclusionSuppressedUntil = 0.0f;
    static inline float AirAbsorptionSuppressedUntil = 0.0f;

    // Never shortens a running suppression; a negative duration adds nothing.
    static void SuppressRoomOcclusion(float seconds);
    static void SuppressAirAbsorption(float seconds);
    static bool IsRoomOcclusionSuppressed();
    static bool IsAirAbsorptionSuppressed();
    static void Reset();
};

}  // namespace KorvaneAudio
