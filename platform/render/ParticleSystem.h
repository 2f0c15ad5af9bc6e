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
    ParticleSystem();

    // How long one pass lasts and whether the system starts over after it.
    struct MainModule {
        bool loop = true;
        float duration = 5.0f;
    };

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

    MainModule& Main() { return _main; }
    const MainModule& Main() const { return _main; }
    EmissionModule& Emission() { return _emission; }
    const EmissionModule& Emission() const { return _emission; }
    RotationOverLifetimeModule& RotationOverLifetime() { return _rotationOverLifetime; }
    const RotationOverLifetimeModule& RotationOverLifetime() const { return _rotationOverLifetime; }

    bool IsPlaying() const { return _playing; }
    // Particles leave the system only while it plays with its emission on.
    bool IsEmitting() const { return _playing && _emission.enabled && _emission.rateOverTime > 0.0f; }
    int PlayCount() const { return _playCount; }
    // Seconds of game time into the current pass; a loop wraps to 0 after
    // its duration, a single pass stops there.
    float GetTime() const { return _time; }

    // With children, every particle system below this object plays too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);

    // `emissionEnabled`, `rateOverTime`, `playOnAwake`, `loop`, `duration`.
    void ReadFields(FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Restart();
    // Plays or stops, and asks for updates only while it plays.
    void SetPlaying(bool playing);

    MainModule _main;
    EmissionModule _emission;
    RotationOverLifetimeModule _rotationOverLifetime;
    bool _playOnAwake = true;
    bool _playing = false;
    int _playCount = 0;
    float _time = 0.0f;
};

}  // namespace Engine
