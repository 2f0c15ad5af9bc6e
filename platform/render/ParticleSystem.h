#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

// A particle emitter. Headless, it keeps what the game sets and reads back:
// whether it plays, whether its emission module is on and the emission
// rate over time; it spawns nothing.
class ParticleSystem : public Component {
public:
    ENGINE_CLASS(ParticleSystem, Component)

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    // Spin of each particle over its life, radians per second about each axis.
    struct RotationOverLifetimeModule {
        bool enabled = false;
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    RotationOverLifetimeModule& RotationOverLifetime() { return _rotationOverLifetime; }
    const RotationOverLifetimeModule& RotationOverLifetime() const { return _rotationOverLifetime; }

    bool IsPlaying() const { return _playing; }
    // Particles leave the system only while it plays with its emission on.
    bool IsEmitting() const { return _playing && _emission.enabled && _emission.rateOverTime > 0.0f; }
    int PlayCount() const { return _playCount; }

    // With children, every particle system below this object plays too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);

    // `emissionEnabled`, `rateOverTime`, `playOnAwake`.
    void ReadFields(FieldReader& fields) override;

protected:
    void Awake() override;

private:
    EmissionModule _emission;
    RotationOverLifetimeModule _rotationOverLifetime;
    bool _playOnAwake = true;
    bool _playing = false;
    int _playCount = 0;
};

}  // namespace Engine
