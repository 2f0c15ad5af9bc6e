#pragma once

namespace KorvaneAudio {

// The listener module, reached as Audio::Listener(). Its operations come with the module; the audio core only hosts it.
class IDynamicListener {
public:
    virtual ~IDynamicListener() = default;
};

}  // namespace KorvaneAudio
