/*
 * Implements the whole music player interface with empty bodies and two fixed answers, so a
 * derived class overrides just the calls it wants to observe.
 */
#pragma once

#include <span>
#include <string_view>

#include "audio/music/IMusicPlayer.h"

namespace Tests {

// A music player that plays nothing and always has a state playing; a test's
// player overrides the calls it records.
class SilentMusicPlayer : public KorvaneAudio::IMusicPlayer {
public:
    void RegisterState(KorvaneAudio::MusicState*) override {}
    void StopMusic() override {}
    void StopMusic(float) override {}
    void ApplyMusic(std::string_view, float, float, float, bool) override {}
    void ApplyMusicSubState(std::string_view, std::string_view, float, float, bool) override {}
    void ApplySubState(std::string_view, float, float, bool) override {}
    void PlayCinematicMusic(Engine::AudioClip*, float) override {}
    void StopCinematicMusic(float) override {}
    void SetLayerVolume(std::string_view, float, float) override {}
    void SetLayerVolumes(std::span<const float>, float) override {}
    void ApplyMusicLayered(std::string_view, std::span<const float>, float, float, float, bool) override {}
    // Both answers are constants that follow no earlier call: after ApplyMusicLayered the player
    // still reports that it is not layered, and after StopMusic it still reports an active state.
    // A test that depends on either changing has to override it.
    bool IsLayeredMode() const override { return false; }
    bool HasActiveMusicState() const override { return true; }
    void PlayOverlay(std::string_view, std::span<const float>, float) override {}
    void StopOverlay(float) override {}
    void SetOverlayLayerVolumes(std::span<const float>, float) override {}
};

}  // namespace Tests
