#pragma once

namespace KorvaneAudio {

// The ambience preset module, reached as Audio::AmbientPresetPlayer(). Its operations come with the module; the audio core only hosts it.
class IAmbientPresetPlayer {
public:
    virtual ~IAmbientPresetPlayer() = default;
};

}  // namespace KorvaneAudio
