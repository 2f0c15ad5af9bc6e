#pragma once

#include <string_view>

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

// A scene prop's own one-shot sounds (a door's open and close), named by
// catalogue address and played in 3D at the prop as authored. The audio host
// sets the current one; until it does, props stay silent.
class IPropSounds {
public:
    virtual ~IPropSounds() = default;
    // An empty address, or one that does not load, plays nothing.
    virtual void PlayAt(Engine::Transform& at, std::string_view address) = 0;

    // Static like the audio facade's resources: a whole-game reload keeps it.
    static IPropSounds* Current() { return _current; }
    static void SetCurrent(IPropSounds* sounds) { _current = sounds; }

private:
    static inline IPropSounds* _current = nullptr;
};

}  // namespace KorvaneAudio
