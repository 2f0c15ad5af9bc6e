#pragma once

namespace KorvaneAudio {

// The stinger module, reached as Audio::StingerPlayer(). Its operations come with the module; the audio core only hosts it.
class IStingerPlayer {
public:
    virtual ~IStingerPlayer() = default;
};

}  // namespace KorvaneAudio
