#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioCurve.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/audio/FFTWindow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

class AudioEngine;

// A headless audio source: it mixes nothing but keeps the playing state and
// the playback position the game reads back. The audio engine advances every
// enabled source with the frame's unscaled time (times its pitch); a source
// that is not looping stops at the end of its clip. Disabling a source stops it.
class AudioSource : public Component {
public:
    ENGINE_CLASS(AudioSource, Component)
    AudioSource();
    ~AudioSource() override;

    void ReadFields(FieldReader& fields) override;

    // Playback
    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayScheduled(double dspTime);  // starts when the DSP clock reaches dspTime
    void Stop();
    void Pause();
    void UnPause();
    // Sounding, or waiting for its scheduled start; false while paused.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsScheduled() const { return _playing && _scheduledStart >= 0.0; }
    double GetScheduledStart() const { return _scheduledStart; }

    float GetTime() const { return _time; }
    // Clamped to the clip; false without a clip.
    bool SetTime(float seconds);
    int GetTimeSamples() const;
    bool SetTimeSamples(int samples);

    // Settings
    AudioClip* GetClip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip);
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool GetMute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    int GetPriority() const { return _priority; }
    void SetPriority(int priority);
    float GetSpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    bool GetPlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    AudioMixerGroup* GetOutputAudioMixerGroup() const { return _output.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

    float GetDopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    float GetSpread() const { return _spread; }
    void SetSpread(float degrees) { _spread = degrees; }
    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    AudioRolloffMode GetRolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    float GetReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix) { _reverbZoneMix = mix; }
    float GetPanStereo() const { return _panStereo; }
    void SetPanStereo(float pan) { _panStereo = pan; }
    bool GetSpatialize() const { return _spatialize; }
    void SetSpatialize(bool spatialize) { _spatialize = spatialize; }
    bool GetBypassEffects() const { return _bypassEffects; }
    void SetBypassEffects(bool bypass) { _bypassEffects = bypass; }
    bool GetBypassListenerEffects() const { return _bypassListenerEffects; }
    void SetBypassListenerEffects(bool bypass) { _bypassListenerEffects = bypass; }
    bool GetBypassReverbZones() const { return _bypassReverbZones; }
    void SetBypassReverbZones(bool bypass) { _bypassReverbZones = bypass; }
    bool GetIgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    bool GetIgnoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { _ignoreListenerVolume = ignore; }
    bool GetAutoVelocityUpdate() const { return _autoVelocityUpdate; }
    void SetAutoVelocityUpdate(bool automatic) { _autoVelocityUpdate = automatic; }

    // Curves are shared, so resetting many sources to one curve copies nothing.
    const std::shared_ptr<const AudioCurve>& GetCustomRolloffCurve() const { return _rolloffCurve; }
    void SetCustomRolloffCurve(std::shared_ptr<const AudioCurve> curve) { _rolloffCurve = std::move(curve); }
    const std::shared_ptr<const AudioCurve>& GetSpatialBlendCurve() const { return _blendCurve; }
    void SetSpatialBlendCurve(std::shared_ptr<const AudioCurve> curve) { _blendCurve = std::move(curve); }

    // Output read-out. A sounding source puts out its clip's tone at the
    // clip's loudness there (AudioClip::GetLevelAt) times its volume; one that
    // is stopped, paused, waiting for its start or muted is silent, and so is
    // a channel the clip lacks. GetOutputData fills `samples` with the latest
    // output samples at the output rate, oldest first, the last one at the
    // playback position.
    void GetOutputData(std::span<float> samples, int channel) const;
    // The magnitude spectrum (AudioSpectrum) of the latest 2 x count output
    // samples: bin k is the amplitude at k x rate / (2 x count). The count is
    // a power of two from 64 to 8192; another logs an error and reads 0s.
    void GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const;

    // One step of the audio engine.
    void Advance(float unscaledDelta, double dspTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioEngine;

    Ref<AudioClip> _clip;
    std::string _clipAddress;  // authored: a catalogue address
    AssetHandle _clipHandle;
    Ref<AudioMixerGroup> _output;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    int _priority = 128;
    float _spatialBlend = 0.0f;
    bool _playOnAwake = true;
    float _dopplerLevel = 1.0f;
    float _spread = 0.0f;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _reverbZoneMix = 1.0f;
    float _panStereo = 0.0f;
    bool _spatialize = false;
    bool _bypassEffects = false;
    bool _bypassListenerEffects = false;
    bool _bypassReverbZones = false;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    bool _autoVelocityUpdate = true;
    std::shared_ptr<const AudioCurve> _rolloffCurve;
    std::shared_ptr<const AudioCurve> _blendCurve;

    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    double _scheduledStart = -1.0;  // DSP time of a scheduled start, -1 when none
    AudioEngine* _engine = nullptr;  // while enabled
    // The spectrum read-out's buffers; they grow once per count.
    mutable std::vector<float> _spectrumSamples;
    mutable std::vector<std::complex<float>> _spectrumScratch;
    std::size_t _engineSlot = static_cast<std::size_t>(-1);
};

}  // namespace Engine
