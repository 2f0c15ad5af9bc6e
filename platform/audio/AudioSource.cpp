/*
 * Holds the playback state of one sound and moves it on when the engine calls Advance. Awake loads
 * the clip, OnEnable registers with the engine and may start playing, and OnDisable stops and
 * unregisters. The state is _playing, _paused, _time and _scheduledStart, where a negative start
 * means that none is pending. GetOutputData computes samples from that state without changing it,
 * and GetSpectrumData analyses what GetOutputData yields.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSpectrum.h"
#include "platform/core/Log.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // The engine's list holds plain pointers, so a source must leave it before its memory goes.
    if (_engine != nullptr) _engine->Remove(*this);
}

void AudioSource::ReadFields(FieldReader& fields) {
    // Clips are catalogue assets, loaded when the source wakes.
    _clipAddress = fields.String("clip", _clipAddress);
    _volume = std::clamp(fields.Float("volume", _volume), 0.0f, 1.0f);
    _pitch = fields.Float("pitch", _pitch);
    _loop = fields.Bool("loop", _loop);
    _mute = fields.Bool("mute", _mute);
    SetPriority(fields.Int("priority", _priority));
    SetSpatialBlend(fields.Float("spatialBlend", _spatialBlend));
    _playOnAwake = fields.Bool("playOnAwake", _playOnAwake);
    _dopplerLevel = fields.Float("dopplerLevel", _dopplerLevel);
    _spread = fields.Float("spread", _spread);
    _minDistance = fields.Float("minDistance", _minDistance);
    _maxDistance = fields.Float("maxDistance", _maxDistance);
    // Clamped before the cast, so an authored 7 becomes Custom and not a value outside the enum.
    _rolloffMode = static_cast<AudioRolloffMode>(std::clamp(fields.Int("rolloffMode", int(_rolloffMode)), 0, 2));
    _reverbZoneMix = fields.Float("reverbZoneMix", _reverbZoneMix);
    _panStereo = fields.Float("panStereo", _panStereo);
    _spatialize = fields.Bool("spatialize", _spatialize);
    _bypassEffects = fields.Bool("bypassEffects", _bypassEffects);
    _bypassListenerEffects = fields.Bool("bypassListenerEffects", _bypassListenerEffects);
    _bypassReverbZones = fields.Bool("bypassReverbZones", _bypassReverbZones);
    _ignoreListenerPause = fields.Bool("ignoreListenerPause", _ignoreListenerPause);
    _ignoreListenerVolume = fields.Bool("ignoreListenerVolume", _ignoreListenerVolume);
}

void AudioSource::Awake() {
    // A clip that is already set wins over the authored address.
    if (_clipAddress.empty() || GetClip() != nullptr) return;
    AssetCatalogue* catalogue = AssetCatalogue::TryCurrent();
    if (catalogue == nullptr) return;
    _clipHandle = catalogue->LoadAsset<AudioClip>(_clipAddress);
    if (_clipHandle.IsValid()) _clip = _clipHandle.ResultAs<AudioClip>();
}

void AudioSource::OnEnable() {
    // Without a runtime the source joins no engine: Play still marks it as playing, but no frame
    // step moves it.
    if (Runtime* runtime = Runtime::TryCurrent()) AudioEngine::For(*runtime).Add(*this);
    if (_playOnAwake && GetClip() != nullptr) Play();
}

void AudioSource::OnDisable() {
    // Stop also clears the position, so a source enabled again does not resume where it was.
    Stop();
    if (_engine != nullptr) _engine->Remove(*this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip.Get()) return;  // the clip it holds: it keeps playing where it is
    _clip = clip;
    // The old position could lie past the end of the new clip. The playing flags stay, so a
    // running source goes on with the new clip from its start.
    _time = 0.0f;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (GetClip() == nullptr) return;
    // A running source starts over; a stopped one keeps a time set before the call.
    if (_playing) _time = 0.0f;
    _playing = true;
    _paused = false;
    // Drops a start still pending from PlayScheduled, so the sound moves with the next step.
    _scheduledStart = -1.0;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    // A negative delay counts as 0. With the clock at 12.0, a delay of 0.5 schedules the start at
    // 12.5.
    PlayScheduled((_engine != nullptr ? _engine->DspTime() : 0.0) + double(std::max(delaySeconds, 0.0f)));
}

void AudioSource::PlayScheduled(double dspTime) {
    if (GetClip() == nullptr) return;
    if (_playing) _time = 0.0f;
    // Marked as playing at once, while Advance holds the position until the clock reaches dspTime.
    _playing = true;
    _paused = false;
    _scheduledStart = dspTime;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _scheduledStart = -1.0;
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

bool AudioSource::SetTime(float seconds) {
    const AudioClip* clip = GetClip();
    if (clip == nullptr || !std::isfinite(seconds)) return false;
    const float length = clip->GetLength();
    // Keeps the position strictly below the length, as Advance does. Seeking to 10 in a 10 s clip
    // at 44100 Hz lands on sample 440999, not 441000.
    _time = length > 0.0f ? std::clamp(seconds, 0.0f, std::nextafter(length, 0.0f)) : 0.0f;
    return true;
}

int AudioSource::GetTimeSamples() const {
    const AudioClip* clip = GetClip();
    return clip != nullptr ? static_cast<int>(std::floor(double(_time) * clip->GetFrequency())) : 0;
}

bool AudioSource::SetTimeSamples(int samples) {
    const AudioClip* clip = GetClip();
    if (clip == nullptr || samples < 0) return false;
    // The division needs no zero check, because a clip accepts only positive frequencies.
    return SetTime(float(double(samples) / clip->GetFrequency()));
}

void AudioSource::Advance(float unscaledDelta, double dspTime) {
    // A paused source returns before the schedule test, so a start that passes meanwhile takes
    // effect at the first step after UnPause.
    if (!_playing || _paused || unscaledDelta <= 0.0f) return;
    const AudioClip* clip = GetClip();
    // A length of 0 must not get through, since fmod by 0 below would make the position NaN.
    if (clip == nullptr || clip->GetLength() <= 0.0f) {
        Stop();
        return;
    }
    float elapsed = unscaledDelta;
    if (_scheduledStart >= 0.0) {
        // The clock already includes this step: with a start at 12.0, a clock of 12.02 and a step
        // of 0.05, the sound moves on by 0.02 s before pitch.
        if (dspTime < _scheduledStart) return;
        // Only the part of the step after the scheduled start is heard.
        elapsed = std::min(unscaledDelta, float(dspTime - _scheduledStart));
        _scheduledStart = -1.0;
    }
    // Only the size of the pitch counts: a negative one also plays forwards, and 0 holds the
    // position while the source stays playing.
    _time += elapsed * std::abs(_pitch);
    const float length = clip->GetLength();
    if (_time < length) return;
    // The remainder keeps the overshoot, so 2.3 s in a 2 s loop goes on at 0.3, even when one step
    // spans several passes.
    if (_loop) _time = std::fmod(_time, length);
    else Stop();
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    // Zeroed first, so each early return below leaves silence.
    std::fill(samples.begin(), samples.end(), 0.0f);
    const AudioClip* clip = GetClip();
    if (clip == nullptr || !IsPlaying() || IsScheduled() || _mute || channel < 0 || channel >= clip->GetChannels())
        return;
    const int rate = AudioSettings::GetConfiguration().sampleRate;
    if (rate <= 0 || samples.empty()) return;
    // Clip time runs at the pitch; the read-out looks back from the playback position.
    const double step = std::abs(double(_pitch)) / rate;
    const double length = clip->GetLength();
    const double tone = clip->GetTone();
    const size_t count = samples.size();
    for (size_t i = 0; i < count; ++i) {
        // The last sample sits at the playback position and the others lie before it: at pitch 1
        // and 48000 Hz, 1024 samples reach back about 21 ms.
        double at = double(_time) - double(count - 1 - i) * step;
        if (at < 0.0) {
            // Before the clip's start a single play stays silent, while a loop reads the end of
            // the pass before. fmod keeps the sign, so -0.5 in a 2 s clip becomes 1.5.
            if (!_loop || length <= 0.0) continue;
            at = std::fmod(at, length) + length;
        }
        const float level = clip->GetLevelAt(float(at));
        // The phase comes from the clip time itself, so no oscillator state has to be kept between
        // calls.
        samples[i] = _volume * level * float(std::sin(2.0 * std::numbers::pi * tone * at));
    }
}

void AudioSource::GetSpectrumData(std::span<float> samples, int channel, FFTWindow window) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
    const size_t count = samples.size();
    if (count < 64 || count > 8192 || !AudioSpectrum::IsPowerOfTwo(count)) {
        Log::Error("GetSpectrumData: the sample count must be a power of two from 64 to 8192, not " +
                   std::to_string(count));
        return;
    }
    // Takes twice as many samples as there are outputs: 512 magnitudes come from 1024 samples.
    // Both work buffers are members kept between calls, so two threads must not call this on one
    // source at once.
    _spectrumSamples.resize(count * 2);
    GetOutputData(_spectrumSamples, channel);
    AudioSpectrum::Magnitudes(_spectrumSamples, window, samples, _spectrumScratch);
}

}  // namespace Engine
