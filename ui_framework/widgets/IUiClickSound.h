#pragma once

namespace Engine {
class Object;
}

namespace KorvaneAudio {

// The common click of the audio resources as buttons play it: a 2D sound
// with the given context object, no owner, volume and pitch multipliers 1;
// nothing when the resources have no click sound. The audio host sets the
// current one; until it does, buttons play nothing.
class IUiClickSound {
public:
    virtual ~IUiClickSound() = default;
    virtual void PlayClick(const Engine::Object& context) = 0;

    // Static like the audio facade's resources: a whole-game reload keeps it.
    static IUiClickSound* Current() { return _current; }
    static void SetCurrent(IUiClickSound* sound) { _current = sound; }

private:
    static inline IUiClickSound* _current = nullptr;
};

}  // namespace KorvaneAudio
