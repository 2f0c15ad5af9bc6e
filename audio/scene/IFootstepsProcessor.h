#pragma once

namespace Engine {
class ScriptableObject;
}

namespace KorvaneAudio {

// The character's footsteps processor as the thermo-suit sounds use it: a
// set of footstep sounds that replaces the surface's while the suit is on.
class IFootstepsProcessor {
public:
    virtual ~IFootstepsProcessor() = default;
    virtual void SetFootstepSoundsOverride(Engine::ScriptableObject* footstepSounds) = 0;
    virtual void ClearFootstepSoundsOverride() = 0;
};

}  // namespace KorvaneAudio
