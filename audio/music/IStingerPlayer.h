#pragma once

#include <string>

namespace KorvaneAudio {

class StingerCue;

// The stinger module, reached as Audio::StingerPlayer(): short cues over the
// music, a few at a time, with per-cue and global cooldowns.
class IStingerPlayer {
public:
    virtual ~IStingerPlayer() = default;
    virtual void PlayStinger(StingerCue* cue) = 0;
    // Stops every active stinger; a negative or non-finite fade is 0.
    virtual void StopCurrentStinger(float fadeOut) = 0;
    virtual bool IsPlaying() const = 0;
    virtual const std::string& CurrentStingerId() const = 0;
};

}  // namespace KorvaneAudio
