#pragma once

#include <string>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/music/IStingerPlayer.h"
#include "audio/playback/VoiceHandle.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class IAudioPlayback;

// Plays stingers as 2D sounds, at most maxConcurrentStingers at once: at the
// limit a cue interrupts the lowest-priority stinger strictly below its own
// (the earliest of equals) or is dropped. Cooldowns count down in unscaled
// time. Refusals are silent.
class StingerPlayer : public AudioModuleBase, public IStingerPlayer {
public:
    ENGINE_CLASS(StingerPlayer, AudioModuleBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void PlayStinger(StingerCue* cue) override { PlayStinger(cue, 1.0f); }
    void PlayStinger(StingerCue* cue, float volumeMultiplier);
    void StopCurrentStinger(float fadeOut) override;
    bool IsPlaying() const override { return !_activeStingers.empty(); }
    const std::string& CurrentStingerId() const override { return _currentStingerId; }
    std::size_t ActiveCount() const { return _activeStingers.size(); }

    void DestroyModule() override;

    int maxConcurrentStingers = 2;

protected:
    void InitModule() override;
    void Update() override;

private:
    struct ActiveStinger {
        std::string cueId;
        int priority = 0;
        VoiceHandle handle;
    };
    struct Cooldown {
        std::string cueId;
        float remaining = 0.0f;
    };

    void StopAt(std::size_t index, float fade);
    void StopAll(float fade);
    void RefreshCurrentId();
    Cooldown* FindCooldown(const std::string& cueId);

    std::vector<ActiveStinger> _activeStingers;
    std::vector<Cooldown> _perCueCooldowns;
    IAudioPlayback* _playback = nullptr;
    float _globalCooldownTimer = 0.0f;
    std::string _currentStingerId;
};

}  // namespace KorvaneAudio
