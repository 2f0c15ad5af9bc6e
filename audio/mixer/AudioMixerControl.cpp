/*
 * Turns volume, muffle, cinematic and loading-screen requests into timed fades of named mixer
 * parameters. Requests go through SetMixerFloat, which takes the mixer from Guarded and starts a
 * tween that reads and writes one parameter; AdjustAnyMixerParam can also write directly. Tags
 * link fades that belong together, so that a new request can stop an older one. The cinematic and
 * loading flags are set at once but cleared by a delayed call, which a tag can cancel too.
 */
#include "audio/mixer/AudioMixerControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/core/AudioMath.h"
#include "audio/core/AudioTweenIds.h"
#include "audio/core/AudioTweens.h"
#include "audio/mixer/MixerGuard.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/Tweens.h"

namespace KorvaneAudio {

namespace {

constexpr std::string_view CinematicStartTag = "CinematicStart";
constexpr std::string_view CinematicEndTag = "CinematicEnd";
constexpr std::string_view MuteAmbTag = "MuteAmb";
constexpr std::string_view UnmuteAmbTag = "UnmuteAmb";
constexpr std::string_view LoadingEndTag = "LoadingScreenEnd";

// An id of 0 means no id: nothing is killed, just as SetMixerFloat leaves a tween without an id
// then.
void KillTag(std::string_view tag) {
    if (const std::int64_t id = AudioTweenId(tag); id != 0) Engine::Tweens::KillById(id);
}

bool NearlyZero(float value) { return std::abs(value) < std::numeric_limits<float>::epsilon(); }

// NaN needs its own case because std::clamp would not bound it: 1.7 becomes 1, NaN becomes 0.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// Running fades read their parameter names from this object's members and delayed calls clear its
// flags, so they must end before it does.
AudioMixerControl::~AudioMixerControl() { Engine::Tweens::Kill(this); }

void AudioMixerControl::ReadFields(Engine::FieldReader& fields) {
    mixerAddress = fields.String("mixer", mixerAddress);
    sfxBusParam = fields.String("sfxBusParam", sfxBusParam);
    musicBusParam = fields.String("musicBusParam", musicBusParam);
    gameSoundsFilter = fields.String("gameSoundsFilter", gameSoundsFilter);
    gameMusicFilter = fields.String("gameMusicFilter", gameMusicFilter);
    gameSoundsVol = fields.String("gameSoundsVol", gameSoundsVol);
    gameMusicVol = fields.String("gameMusicVol", gameMusicVol);
    cinematicSoundsVolume = fields.String("cinematicSoundsVolume", cinematicSoundsVolume);
    cinematicMusicVolume = fields.String("cinematicMusicVolume", cinematicMusicVolume);
    ambienceSoundsVol = fields.String("ambienceSoundsVol", ambienceSoundsVol);
    bindOnStart = fields.Bool("bindOnStart", bindOnStart);
    loadingScreenMuteTimeIn = fields.Float("loadingScreenMuteTimeIn", loadingScreenMuteTimeIn);
    _loadingScreenMuteTimeOut = fields.Float("_loadingScreenMuteTimeOut", _loadingScreenMuteTimeOut);
    AmbienceVolumeWithMusic = fields.Float("AmbienceVolumeWithMusic", AmbienceVolumeWithMusic);
    MusicVolumeBump = fields.Float("MusicVolumeBump", MusicVolumeBump);
    MixerSoundVolumeAdjustTime = fields.Float("MixerSoundVolumeAdjustTime", MixerSoundVolumeAdjustTime);
}

void AudioMixerControl::Awake() {
    // Nine is the number of parameters CaptureMixerState reads.
    _lastMixerState.reserve(9);
    // A mixer already given through BindMixer takes precedence over the authored address.
    if (mixerAddress.empty() || _mixer.Get() != nullptr) return;
    if (Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent()) {
        _mixerHandle = catalogue->LoadAsset<Engine::AudioMixer>(mixerAddress);
        if (_mixerHandle.IsValid()) _mixer = _mixerHandle.ResultAs<Engine::AudioMixer>();
    }
}

void AudioMixerControl::InitModule() {
    if (!bindOnStart || _bindingScheduled) return;
    if (MixerGuard::CanonicalMixer() != nullptr) {
        _mixer = MixerGuard::CanonicalMixer();
        return;
    }
    if (!IsActiveAndEnabled()) return;  // the first write after loading binds it instead
    _bindingScheduled = true;
    _bindingRoutine = StartRoutine(BindWhenReady());
    // A routine that is not running has finished or never started; clearing the flag lets a later
    // InitModule schedule again.
    if (!_bindingRoutine.IsRunning()) _bindingScheduled = false;
}

Engine::Routine AudioMixerControl::BindWhenReady() {
    while (MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    _mixer = MixerGuard::CanonicalMixer();
    _bindingScheduled = false;
}

void AudioMixerControl::OnDestroy() {
    Engine::Tweens::Kill(this);
    _musicMuffle = {};
    _soundMuffle = {};
}

// The returned reference stays valid while the set grows: an unordered_set may rehash but does not
// move its elements, and no name is erased. Running tweens depend on that, as they keep just the
// address.
const std::string& AudioMixerControl::Intern(std::string_view name) {
    if (const auto found = _names.find(name); found != _names.end()) return *found;
    return *_names.emplace(name).first;
}

Engine::AudioMixer* AudioMixerControl::Guarded() {
    Engine::AudioMixer* mixer = MixerGuard::EnsureCanonical(_mixer.Get());
    _mixer = mixer;
    return mixer;
}

// `parameter` is captured by address, so it must be a member or an interned name, never a
// temporary. A duration below 0 counts as 0.
void AudioMixerControl::SetMixerFloat(const std::string& parameter, float value, float duration,
                                      std::string_view tag) {
    Engine::AudioMixer* mixer = Guarded();
    if (mixer == nullptr) return;
    // The mixer is held weakly: a freed mixer ends the fade.
    Engine::TweenAccessor accessor([target = Engine::Ref<Engine::AudioMixer>(mixer), name = &parameter](
                                       bool write, glm::vec4& packed) {
        Engine::AudioMixer* live = target.Get();
        if (live == nullptr) return false;
        // A parameter the mixer cannot read starts its fade from 0.
        if (write) live->SetFloat(*name, packed.x);
        else if (!live->GetFloat(*name, packed.x)) packed.x = 0.0f;
        return true;
    });
    Engine::Tween tween = Engine::Tweens::Create(Engine::TweenBlend::Lerp, std::move(accessor),
                                                 glm::vec4(value, 0.0f, 0.0f, 0.0f), std::max(duration, 0.0f));
    // Unscaled time keeps fades moving while the game's time scale is 0; the target is what
    // Tweens::Kill(this) matches.
    tween.SetUnscaled(true).SetTarget(this);
    if (const std::int64_t id = AudioTweenId(tag); id != 0) tween.SetId(id);
}

void AudioMixerControl::DelayedClear(bool& flag, float seconds, std::string_view tag) {
    AudioTweens::DelayedCall(seconds, this, tag, [&flag] { flag = false; });
}

// Handlers get the clamped linear value straight away, not decibels: a request of 1.5 stores and
// announces 1 while the bus may still be fading.
void AudioMixerControl::SetSoundVolume(float value) {
    _soundVolume = Clamp01(value);
    SetMixerFloat(sfxBusParam, AudioMath::LinearToDb(_soundVolume), MixerSoundVolumeAdjustTime, {});
    OnSoundVolumeChanged.Raise(_soundVolume);
}

void AudioMixerControl::SetMusicVolume(float value) {
    _musicVolume = Clamp01(value);
    SetMixerFloat(musicBusParam, AudioMath::LinearToDb(_musicVolume), MixerSoundVolumeAdjustTime, {});
    OnMusicVolumeChanged.Raise(_musicVolume);
}

IAudioMixerControl::SubscriptionId AudioMixerControl::SubscribeOnSoundVolumeChanged(
    std::function<void(float)> handler) {
    return OnSoundVolumeChanged.Subscribe(std::move(handler));
}
void AudioMixerControl::UnsubscribeOnSoundVolumeChanged(SubscriptionId id) { OnSoundVolumeChanged.Unsubscribe(id); }
IAudioMixerControl::SubscriptionId AudioMixerControl::SubscribeOnMusicVolumeChanged(
    std::function<void(float)> handler) {
    return OnMusicVolumeChanged.Subscribe(std::move(handler));
}
void AudioMixerControl::UnsubscribeOnMusicVolumeChanged(SubscriptionId id) { OnMusicVolumeChanged.Unsubscribe(id); }

// The first holder wins. If A muffles at 1500 Hz, a request by B for 800 Hz is ignored until A
// releases or is destroyed, whereas A itself may call again to change the frequency.
void AudioMixerControl::MuffleOne(Muffle& muffle, const std::string& parameter, float frequency,
                                  const Engine::Object* muffler, float duration) {
    // A holder that was destroyed holds nothing any more.
    if (muffle.held && muffle.holder.Get() == nullptr) muffle = {};
    if (muffle.held && muffle.holder.Get() != muffler) return;
    SetMixerFloat(parameter, frequency, duration, {});
    muffle.holder = muffler;
    muffle.held = true;
}

void AudioMixerControl::UnMuffleOne(Muffle& muffle, const std::string& parameter, const Engine::Object* muffler,
                                    float duration) {
    // Without the null test a null muffler would match a destroyed holder, since both compare as
    // null.
    if (!muffle.held || muffle.holder.Get() == nullptr || muffle.holder.Get() != muffler) return;
    SetMixerFloat(parameter, OpenCutoff, duration, {});
    muffle = {};
}

// Music and sounds are held separately, so a muffler may get one and be refused the other: if A
// holds just the music, this call by B muffles just the sounds.
void AudioMixerControl::MuffleAll(float frequency, const Engine::Object* muffler, float duration) {
    MuffleMusic(frequency, muffler, duration);
    MuffleSounds(frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleAll(const Engine::Object* muffler, float duration) {
    UnMuffleMusic(muffler, duration);
    UnMuffleSounds(muffler, duration);
}
void AudioMixerControl::MuffleMusic(float frequency, const Engine::Object* muffler, float duration) {
    MuffleOne(_musicMuffle, gameMusicFilter, frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleMusic(const Engine::Object* muffler, float duration) {
    UnMuffleOne(_musicMuffle, gameMusicFilter, muffler, duration);
}
void AudioMixerControl::MuffleSounds(float frequency, const Engine::Object* muffler, float duration) {
    MuffleOne(_soundMuffle, gameSoundsFilter, frequency, muffler, duration);
}
void AudioMixerControl::UnMuffleSounds(const Engine::Object* muffler, float duration) {
    UnMuffleOne(_soundMuffle, gameSoundsFilter, muffler, duration);
}

// durationIn times the two cinematic parameters and durationOut the two game ones, whichever way
// they move. With true, 0.15 and 7, the cinematic pair goes to 0 dB in 0.15 s while the game pair
// sinks to -80 dB over 7 s.
void AudioMixerControl::SetCinematicAudio(bool audible, float durationIn, float durationOut) {
    if (!IsInitialized()) return;
    // Each direction tags its own fades, so the other direction can stop them.
    const std::string_view tag = audible ? CinematicStartTag : CinematicEndTag;
    const float in = audible ? Audible : Silent;
    const float out = audible ? Silent : Audible;
    SetMixerFloat(cinematicSoundsVolume, in, durationIn, tag);
    SetMixerFloat(gameSoundsVol, out, durationOut, tag);
    SetMixerFloat(cinematicMusicVolume, in, durationIn, tag);
    // Game music returns to 0 dB plus the bump: a bump of 3 brings it back at 3 dB.
    SetMixerFloat(gameMusicVol, audible ? Silent : Audible + MusicVolumeBump, durationOut, tag);
}

void AudioMixerControl::CinematicStart() { CinematicStart(0.15f); }

void AudioMixerControl::CinematicStart(float mixerAdjustTime) {
    // A running end (its fades and its pending clear of the flag) gives way.
    KillTag(CinematicEndTag);
    SetCinematicAudio(true, mixerAdjustTime, 7.0f);
    _inCinematic = true;
}

// Its own tag is killed too, so a repeated call restarts the wait instead of leaving an older
// clear pending. The flag drops after 1 s although the game fades take 7 s.
void AudioMixerControl::CinematicEnd() {
    KillTag(CinematicStartTag);
    KillTag(CinematicEndTag);
    SetCinematicAudio(false, 0.15f, 7.0f);
    DelayedClear(_inCinematic, 1.0f, CinematicEndTag);
}

// Here the given time sets the return of the game parameters, not the cinematic fade as in
// CinematicStart, and the flag clears when that time is over.
void AudioMixerControl::CinematicEnd(float mixerAdjustTime) {
    KillTag(CinematicStartTag);
    KillTag(CinematicEndTag);
    SetCinematicAudio(false, 0.15f, mixerAdjustTime);
    DelayedClear(_inCinematic, mixerAdjustTime, CinematicEndTag);
}

void AudioMixerControl::LoadingScreenStart() {
    if (Guarded() == nullptr) return;
    KillTag(LoadingEndTag);  // a pending clear must not end this loading screen
    SetMixerFloat(gameSoundsVol, Silent, loadingScreenMuteTimeIn, {});
    // The opposite ambience fade has to stop first, or both would write the same parameter.
    KillTag(UnmuteAmbTag);
    SetMixerFloat(ambienceSoundsVol, Silent, 0.01f, MuteAmbTag);
    _inLoading = true;
}

void AudioMixerControl::LoadingScreenEnd() {
    if (Guarded() == nullptr) return;
    SetMixerFloat(gameSoundsVol, Audible, _loadingScreenMuteTimeOut, {});
    KillTag(MuteAmbTag);
    // The setting is a positive attenuation, so the default 12 brings the ambience back to -12 dB.
    SetMixerFloat(ambienceSoundsVol, -AmbienceVolumeWithMusic, 0.15f, UnmuteAmbTag);
    DelayedClear(_inLoading, 1.0f, LoadingEndTag);
}

void AudioMixerControl::AdjustAnyMixerParam(std::string_view parameterName, float parameterValue,
                                            std::string_view killOperationId, std::string_view thisOperationId,
                                            float duration) {
    Engine::AudioMixer* mixer = Guarded();
    if (mixer == nullptr || !IsInitialized()) return;
    // Both kills come before the direct write below, or an older fade under either id could
    // overwrite the value on its next step.
    KillTag(killOperationId);
    KillTag(thisOperationId);
    if (duration <= 0.0f) {
        mixer->SetFloat(parameterName, parameterValue);
        return;
    }
    // The caller's view may end before the fade does, so the tween gets the interned copy.
    SetMixerFloat(Intern(parameterName), parameterValue, duration, thisOperationId);
}

// Judges the stored request, not the mixer: it turns true as soon as 0 is set, even while the fade
// still runs.
bool AudioMixerControl::IsSoundMutedInMixer() const { return NearlyZero(_soundVolume); }
bool AudioMixerControl::IsMusicMutedInMixer() const { return NearlyZero(_musicVolume); }

// Records momentary values, so a fade in progress is captured at its present level. A parameter
// the mixer cannot read is left out, and RestoreMixerState then leaves it alone.
void AudioMixerControl::CaptureMixerState() {
    _lastMixerState.clear();
    _hasCapture = true;
    const std::string* parameters[] = {&sfxBusParam,  &musicBusParam,         &gameSoundsFilter,
                                       &gameMusicFilter, &gameSoundsVol,      &gameMusicVol,
                                       &cinematicSoundsVolume, &cinematicMusicVolume, &ambienceSoundsVol};
    for (const std::string* parameter : parameters) {
        Engine::AudioMixer* mixer = Guarded();
        if (mixer == nullptr) return;
        float value = 0.0f;
        if (mixer->GetFloat(*parameter, value)) _lastMixerState.emplace_back(parameter, value);
    }
}

// Fades just the parameters back; stored volumes, muffle holders and mode flags stay as they are.
// The capture is kept, so it can be restored again.
void AudioMixerControl::RestoreMixerState(float duration) {
    if (!_hasCapture) return;
    for (const auto& [parameter, value] : _lastMixerState) SetMixerFloat(*parameter, value, duration, {});
}

}  // namespace KorvaneAudio
