#pragma once

#include <string>

#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
class Routine;
}  // namespace Engine

namespace Tundralis::Gameplay {

// The snowmobile's loops: idle and revving engine, steering, sled and wind,
// their pitch and volume following the speed and steer ratios, each routed to
// its mixer channel.
class DriveVehicleSounds : public Engine::Component {
public:
    ENGINE_CLASS(DriveVehicleSounds, Component)
    struct Channel {
        std::string path;
        Engine::AudioMixerGroup* group = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;

    void UpdateVehicleAudio(float speedRatio, float steerRatio);
    // pitch = base + increase x ratio, volume = min + (max - min) x ratio clamped to 0..1; a missing source is skipped.
    static void UpdateSource(Engine::AudioSource* source, float basePitch, float maxPitchIncrease, float minVolume,
                             float maxVolume, float ratio);
    void RebindOutputs();
    void RebindOutputsNow() { RebindOutputs(); }

    Engine::AudioSource* EngineIdleSource() const { return _engineIdleSource.Get(); }
    Engine::AudioSource* EngineRevSource() const { return _engineRevSource.Get(); }
    Engine::AudioSource* SteerSource() const { return _steerSource.Get(); }
    Engine::AudioSource* SledSource() const { return _sledSource.Get(); }
    Engine::AudioSource* WindSource() const { return _windSource.Get(); }
    // Groups set by code (mixer groups are not scene objects).
    Channel& DefaultOutput() { return _default; }
    Channel& EngineOutput() { return _engine; }
    Channel& SteerOutput() { return _steer; }
    Channel& SledOutput() { return _sled; }
    Channel& WindOutput() { return _wind; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForMixer();
    Engine::AudioMixerGroup* Resolve(const Channel& channel, Engine::AudioMixerGroup* defaultGroup) const;

    Engine::Ref<Engine::AudioSource> _engineIdleSource;
    Engine::Ref<Engine::AudioSource> _engineRevSource;
    Engine::Ref<Engine::AudioSource> _steerSource;
    Engine::Ref<Engine::AudioSource> _sledSource;
    Engine::Ref<Engine::AudioSource> _windSource;
    float _engineIdlePitch = 1.0f;
    float _engineRevBasePitch = 1.0f;
    float _engineRevMaxPitchIncrease = 0.5f;
    float _engineMinVolume = 0.15f;
    float _engineMaxVolume = 0.3f;
    float _steerMinVolume = 0.0f;
    float _steerMaxVolume = 0.2f;
    float _steerPitchIncrease = 0.2f;
    float _smoothSpeed = 10.0f;
    float _sledBasePitch = 1.0f;
    float _sledMaxPitchIncrease = 0.25f;
    float _sledMinVolume = 0.0f;
    float _sledMaxVolume = 0.05f;
    float _windBasePitch = 1.0f;
    float _windMaxPitchIncrease = 0.2f;
    float _windMinVolume = 0.0f;
    float _windMaxVolume = 0.075f;
    Channel _default;
    Channel _engine;
    Channel _steer;
    Channel _sled;
    Channel _wind;
    Engine::RoutineHandle _waitForMixer;
};

}  // namespace Tundralis::Gameplay
