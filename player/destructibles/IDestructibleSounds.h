#pragma once

#include <string_view>

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

// The sounds of a breakable object as the audio resources play them. The
// audio host sets the current one; until it does, objects break silently.
class IDestructibleSounds {
public:
    virtual ~IDestructibleSounds() = default;
    // A hit that did not kill at once: the object's own damage sound (an
    // effect address; empty for none) and the common debris sound in 3D at
    // the object, then the common base hit in 2D when asked.
    virtual void PlayHit(Engine::Transform& at, std::string_view damageSound, bool playBaseHit) = 0;
    // The common destroy sound in 3D at the object.
    virtual void PlayDestroy(Engine::Transform& at) = 0;

    // Static like the audio facade's resources: a whole-game reload keeps it.
    static IDestructibleSounds* Current() { return _current; }
    static void SetCurrent(IDestructibleSounds* sounds) { _current = sounds; }

private:
    static inline IDestructibleSounds* _current = nullptr;
};

}  // namespace KorvaneAudio
