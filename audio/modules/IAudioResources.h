#pragma once

namespace KorvaneAudio {

// The common sounds table module, reached as Audio::Resources(). Its operations come with the module; the audio core only hosts it.
class IAudioResources {
public:
    virtual ~IAudioResources() = default;
};

}  // namespace KorvaneAudio
