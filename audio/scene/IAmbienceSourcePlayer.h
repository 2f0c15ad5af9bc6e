#pragma once

namespace KorvaneAudio {

// The ambience source module, reached as Audio::AmbienceSourcePlayer(). Its operations come with the module; the audio core only hosts it.
class IAmbienceSourcePlayer {
public:
    virtual ~IAmbienceSourcePlayer() = default;
};

}  // namespace KorvaneAudio
