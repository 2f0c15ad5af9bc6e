#include "expeditions/driving/DriveVehicleSounds.h"

#include <glm/glm.hpp>

#include "audio/mixer/MixerGuard.h"
#include "audio/mixer/MixerRoutingResolver.h"
#include "platform/async/Routine.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace Tundralis::Gameplay {

namespace {


}  // namespace

void DriveVehicleSounds::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_engineIdleSource", _engineIdleSource);
    fields.Reference("_engineRevSource", _engineRevSource);
    fields.Reference("_steerSource", _steerSource);
    fields.Reference("_sledSource", _sledSource);
    fields.Reference("_windSource", _windSource);
    _engineIdlePitch = fields.Float("_engineIdlePitch", _engineIdlePitch);
    _engineRevBasePitch = fields.Float("_engineRevBasePitch", _engineRevBasePitch);
    _engineRevMaxPitchIncrease = fields.Float("_engineRevMaxPitchIncrease", _engineRevMaxPitchIncrease);
    _engineMinVolume = fields.Float("_engineMinVolume", _engineMinVolume);
    _engineMaxVolume = fields.Float("_engineMaxVolume", _engineMaxVolume);
    _steerMinVolume = fields.Float("_steerMinVolume", _steerMinVolume);
    _steerMaxVolume = fields.Float("_steerMaxVolume", _steerMaxVolume);
    _steerPitchIncrease = fields.Float("_steerPitchIncrease", _steerPitchIncrease);
    _smoothSpeed = fields.Float("_smoothSpeed", _smoothSpeed);
    _sledBasePitch = fields.Float("_sledBasePitch", _sledBasePitch);
    _sledMaxPitchIncrease = fields.Float("_sledMaxPitchIncrease", _sledMaxPitchIncrease);
    _sledMinVolume = fields.Float("_sledMinVolume", _sledMinVolume);
    _sledMaxVolume = fields.Float("_sledMaxVolume", _sledMaxVolume);
    _windBasePitch = fields.Float("_windBasePitch", _windBasePitch);
    _windMaxPitchIncrease = fields.Float("_windMaxPitchIncrease", _windMaxPitchIncrease);
    _windMinVolume = fields.Float("_windMinVolume", _windMinVolume);
    _windMaxVolume = fields.Float("_windMaxVolume", _windMaxVolume);
    _default.path = fields.String("_defaultOutputPath");
    _engine.path = fields.String("_engineOutputPath");
    _steer.path = fields.String("_steerOutputPath");
    _sled.path = fields.String("_sledOutputPath");
    _wind.path = fields.String("_windOutputPath");
}

void DriveVehicleSounds::UpdateVehicleAudio(float speedRatio, float steerRatio) {
    const float s = Engine::Math::Clamp01(speedRatio);
    const float k = Engine::Math::Clamp01(steerRatio);
    const float g = Engine::Math::Clamp01(speedRatio / _engineRevMaxPitchIncrease);
    const float e = _engineMinVolume + s * (_engineMaxVolume - _engineMinVolume);
    const float f = Engine::Math::Clamp01(_smoothSpeed * Engine::Time::DeltaTime());
    if (auto* idle = _engineIdleSource.Get()) {
        idle->SetPitch(_engineIdlePitch);
        idle->SetVolume(e * (1.0f - g));
    }
    if (auto* rev = _engineRevSource.Get()) {
        const float target = _engineRevBasePitch + g * _engineRevMaxPitchIncrease + k * _steerPitchIncrease;
        rev->SetPitch(rev->GetPitch() + (target - rev->GetPitch()) * f);
        rev->SetVolume(g * e);
    }
    if (auto* steer = _steerSource.Get()) {
        steer->SetPitch(1.0f);
        const float target = s * (_steerMinVolume + k * (_steerMaxVolume - _steerMinVolume));
        steer->SetVolume(steer->GetVolume() + (target - steer->GetVolume()) * f);
    }
    UpdateSource(_sledSource.Get(), _sledBasePitch, _sledMaxPitchIncrease, _sledMinVolume, _sledMaxVolume, s);
    UpdateSource(_windSource.Get(), _windBasePitch, _windMaxPitchIncrease, _windMinVolume, _windMaxVolume, s);
}

void DriveVehicleSounds::UpdateSource(Engine::AudioSource* source, float basePitch, float maxPitchIncrease,
                                      float minVolume, float maxVolume, float ratio) {
    if (source == nullptr) return;
    source->SetPitch(basePitch + maxPitchIncrease * ratio);
    source->SetVolume(Engine::Math::Clamp01(minVolume + (maxVolume - minVolume) * ratio));
}

// The group at the channel's path (the default path when it has none); when
// none is found, the fallback group made canonical for that path.
Engine::AudioMixerGroup* DriveVehicleSounds::Resolve(const Channel& channel, Engine::AudioMixerGroup* defaultGroup) const {
    const std::string& path = channel.path.empty() ? _default.path : channel.path;
    Engine::AudioMixerGroup* fallback = channel.group != nullptr ? channel.group : defaultGroup;
    if (Engine::AudioMixerGroup* resolved = KorvaneAudio::MixerRoutingResolver::ResolveByPath(path)) return resolved;
    if (fallback == nullptr) return nullptr;
    return KorvaneAudio::MixerGuard::EnsureCanonical(fallback, path);
}

void DriveVehicleSounds::RebindOutputs() {
    Engine::AudioMixerGroup* defaultGroup = Resolve(_default, _default.group);
    auto bind = [defaultGroup](Engine::AudioSource* source, Engine::AudioMixerGroup* group) {
        if (source != nullptr) source->SetOutputAudioMixerGroup(group != nullptr ? group : defaultGroup);
    };
    Engine::AudioMixerGroup* engine = Resolve(_engine, defaultGroup);
    bind(_engineIdleSource.Get(), engine);
    bind(_engineRevSource.Get(), engine);
    bind(_steerSource.Get(), Resolve(_steer, defaultGroup));
    bind(_sledSource.Get(), Resolve(_sled, defaultGroup));
    bind(_windSource.Get(), Resolve(_wind, defaultGroup));
}

Engine::Routine DriveVehicleSounds::WaitForMixer() {
    while (KorvaneAudio::MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    RebindOutputs();
}

void DriveVehicleSounds::OnEnable() {
    RebindOutputs();
    if (KorvaneAudio::MixerGuard::CanonicalMixer() == nullptr) _waitForMixer = Engine::StartRoutine(*this, WaitForMixer());
    for (Engine::AudioSource* source : {_engineIdleSource.Get(), _engineRevSource.Get(), _steerSource.Get(),
                                        _sledSource.Get(), _windSource.Get()})
        if (source != nullptr && !source->IsPlaying()) source->Play();
}

void DriveVehicleSounds::OnDisable() {
    Engine::StopRoutine(_waitForMixer);
    for (Engine::AudioSource* source : {_engineIdleSource.Get(), _engineRevSource.Get(), _steerSource.Get(),
                                        _sledSource.Get(), _windSource.Get()})
        if (source != nullptr) source->Stop();
}

}  // namespace Tundralis::Gameplay
