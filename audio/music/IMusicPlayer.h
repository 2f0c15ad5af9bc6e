#pragma once

namespace KorvaneAudio {

// The music module, reached as Audio::MusicPlayer(). Its operations come with the module; the audio core only hosts it.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
};

}  // namespace KorvaneAudio
