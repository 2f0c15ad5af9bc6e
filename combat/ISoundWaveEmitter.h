#pragma once

namespace Tundralis::Gameplay {

// A source whose sounds alert the enemies within a radius (SoundWaveSource
// implements it; the avatar's gun sound source is one).
class ISoundWaveEmitter {
public:
    virtual ~ISoundWaveEmitter() = default;
    // A sound of `range` units heard by the colliders on the mask's layers.
    virtual void OnSoundPlayed(float range, int layerMask) = 0;
};

}  // namespace Tundralis::Gameplay
