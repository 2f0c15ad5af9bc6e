// The designers' sound components: emitters, enable/disable sounds, pause
// registration, and the cinematic, music, muffle and loading-screen states
// held while an object is active.
#include <algorithm>

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/scene/AudioLoadingMuteObject.h"
#include "audio/scene/AudioSourceHelper.h"
#include "audio/scene/AudioSourcePauseable.h"
#include "audio/scene/CinematicAudioStateActivation.h"
#include "audio/scene/CinematicMusicClip.h"
#include "audio/scene/CinematicMusicClips.h"
#include "audio/scene/Muffle.h"
#include "audio/scene/SimpleSoundTrigger.h"
#include "audio/scene/SoundEmitter.h"
#include "audio/scene/SoundOnEnableDisable.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

namespace {

// A 3D request following `here`, or a 2D one with `context`; both owned by `here`.
SoundPlayRequest RequestFor(SoundEffect* effect, Engine::Component& here, bool is3D, const Engine::Object* context) {
    SoundPlayRequest request = is3D ? SoundPlayRequest::Create3D(effect, here.GetTransform())
                                    : SoundPlayRequest::Create2D(effect).WithContext(SoundContext::Of(context));
    // The owner is this component's transform, the same one FadeStop passes, which is how a later
    // stop finds the sounds started here.
    return request.WithOwner(here.GetTransform());
}

// The playback module reads a fade of 0 as "the effect's own fade-out"; a
// stop at once is a fade shorter than any frame.
constexpr float AtOnce = 0.0001f;

// Stops the effect's sounds that belong to this owner. The duration is raised to at least AtOnce,
// so a caller's 0 means an immediate stop: 0 becomes 0.0001, while 0.5 stays 0.5. A missing effect
// or playback module makes it a no-op.
void FadeStop(SoundEffect* effect, Engine::Component& owner, float duration) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect != nullptr && playback != nullptr)
        playback->FadeoutStopAllEffectForOwner(effect, owner.GetTransform(), std::max(duration, AtOnce));
}

}  // namespace

// ---- SoundEmitter --------------------------------------------------------------

void SoundEmitter::ReadFields(Engine::FieldReader& fields) {
    sound = _sounds.Read(fields, "sound");
    // Only the stored value 1 selects 2D; any other number falls back to 3D.
    playMode = fields.Int("playMode", int(playMode)) == 1 ? PlayMode::TwoDimensional : PlayMode::ThreeDimensional;
    playOnEnable = fields.Bool("playOnEnable", playOnEnable);
    playOnStart = fields.Bool("playOnStart", playOnStart);
    playOnDisable = fields.Bool("playOnDisable", playOnDisable);
    stopOnDisable = fields.Bool("stopOnDisable", stopOnDisable);
    stopOnDestroy = fields.Bool("stopOnDestroy", stopOnDestroy);
    overrideVolume = fields.Bool("overrideVolume", overrideVolume);
    volume = fields.Float("volume", volume);
    overridePitch = fields.Bool("overridePitch", overridePitch);
    pitch = fields.Float("pitch", pitch);
    cooldown = fields.Float("cooldown", cooldown);
}

void SoundEmitter::Play() { Play(sound); }

void SoundEmitter::Play(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect == nullptr || playback == nullptr) return;
    const float now = Engine::Time::ScaledTime();
    // A play inside the cooldown is dropped, not queued, and leaves the flag, the time and the
    // event untouched. With a cooldown of 0.5 and a last play at 10.0, a call at 10.3 is ignored
    // and one at 10.5 plays. The clock is scaled time, so the cooldown stretches when the game
    // runs slower.
    if (cooldown > 0.0f && now - _lastPlayTime < cooldown) return;
    SoundPlayRequest request = RequestFor(effect, *this, playMode == PlayMode::ThreeDimensional, this);
    // The overrides are applied per request, so the shared effect keeps its own volume and pitch
    // for other users.
    if (overrideVolume) request = request.WithVolume(volume);
    if (overridePitch) request = request.WithPitch(pitch);
    playback->Play(request);
    // Means started and not yet stopped through Stop: none of the methods here clears it when a
    // sound runs out by itself. SetSound, OnDisable and OnDestroy rely on it to decide whether
    // there is something to stop.
    _isPlaying = true;
    _lastPlayTime = now;
    OnPlay.Raise();
}

// Lets the effect decide: it fades when its fade-out is enabled and longer than zero, and
// otherwise ends at once.
void SoundEmitter::Stop() {
    const bool fades = sound != nullptr && sound->EnableFadeOut && sound->FadeOutDuration > 0.0f;
    Stop(fades ? StopMode::FadeOut : StopMode::Immediate);
}

// Without a sound or a playback module it returns early, leaving _isPlaying set and raising no
// event.
void SoundEmitter::Stop(StopMode mode) {
    if (sound == nullptr || Audio::Playback() == nullptr) return;
    // Asking for FadeOut on an effect that has no usable fade ends in an immediate stop, since the
    // duration passed on is then 0.
    const bool fades = mode == StopMode::FadeOut && sound->EnableFadeOut && sound->FadeOutDuration > 0.0f;
    FadeStop(sound, *this, fades ? sound->FadeOutDuration : 0.0f);
    _isPlaying = false;
    OnStopped.Raise();
}

// Takes effect from the next Play, as a request already sent is not changed. Values are clamped,
// so 1.4 is stored as 1.
void SoundEmitter::SetVolume(float value) {
    overrideVolume = true;
    volume = std::clamp(value, 0.0f, 1.0f);
}

// The lower limit of 0.1 keeps the pitch above zero; like the volume, it is read when the next
// request is built.
void SoundEmitter::SetPitch(float value) {
    overridePitch = true;
    pitch = std::clamp(value, 0.1f, 3.0f);
}

void SoundEmitter::SetSound(SoundEffect* effect) {
    // Has to come before the assignment: Stop works on the current sound field, so after the swap
    // it would look for the new effect and leave the old one running.
    if (_isPlaying) Stop(StopMode::Immediate);
    sound = effect;
}

// Yields once before playing, so the sound starts a frame after the enable and uses the settings
// and position the object has by then.
Engine::Routine SoundEmitter::PlayNextFrame() {
    co_yield nullptr;
    Play();
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) StartRoutine(PlayNextFrame());
}

void SoundEmitter::Start() {
    if (playOnStart) Play();
}

void SoundEmitter::OnDisable() {
    // Stopping wins over playing: when a running sound is stopped here, playOnDisable is not
    // considered. It applies when nothing is marked as playing or stopOnDisable is off.
    if (_isPlaying && stopOnDisable) Stop();
    else if (playOnDisable) Play();
}

void SoundEmitter::OnDestroy() {
    // If OnDisable has already stopped the sound, the flag is false and no second stop or
    // OnStopped event follows. A fade is not used here, whatever the effect's settings.
    if (_isPlaying && stopOnDestroy) Stop(StopMode::Immediate);
}

// ---- SoundOnEnableDisable ------------------------------------------------------

void SoundOnEnableDisable::ReadFields(Engine::FieldReader& fields) {
    onEnable = _sounds.Read(fields, "onEnable");
    onDisable = _sounds.Read(fields, "onDisable");
    is3D = fields.Bool("is3D", is3D);
    stopEnableSoundOnDisable = fields.Bool("stopEnableSoundOnDisable", stopEnableSoundOnDisable);
    fadeTimeOnStop = fields.Float("fadeTimeOnStop", fadeTimeOnStop);
}

void SoundOnEnableDisable::PlayHere(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect != nullptr && playback != nullptr) playback->Play(RequestFor(effect, *this, is3D, this));
}

void SoundOnEnableDisable::OnEnable() { PlayHere(onEnable); }
void SoundOnEnableDisable::OnDisable() { ExternalStop(); }

// Does all the work of OnDisable, so other code can end the sound without deactivating the object.
// The stop comes before the play on purpose: it matches by effect and owner, so if both fields
// name the same effect, the opposite order would also stop the new sound.
void SoundOnEnableDisable::ExternalStop() {
    if (stopEnableSoundOnDisable) FadeStop(onEnable, *this, fadeTimeOnStop);
    PlayHere(onDisable);
}

// ---- SimpleSoundTrigger --------------------------------------------------------

void SimpleSoundTrigger::ReadFields(Engine::FieldReader& fields) {
    soundToPlayOnEnable = _sounds.Read(fields, "soundToPlayOnEnable");
    soundToPlayOnDisable = _sounds.Read(fields, "soundToPlayOnDisable");
    playSoundOnEnable = fields.Bool("playSoundOnEnable", playSoundOnEnable);
    playSoundOnDisable = fields.Bool("playSoundOnDisable", playSoundOnDisable);
    loopSound = fields.Bool("loopSound", loopSound);
    is3D = fields.Bool("is3D", is3D);
}

void SimpleSoundTrigger::PlayHere(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::Playback();
    if (effect == nullptr || playback == nullptr) return;
    // Where the object stands now: the sound does not follow it.
    SoundPlayRequest request = is3D ? SoundPlayRequest::Create3D(effect, GetTransform()->GetPosition())
                                    : SoundPlayRequest::Create2D(effect);
    // Although the position is fixed, the owner is still set, because FadeStop finds the loop by
    // it in OnDisable.
    playback->Play(request.WithOwner(GetTransform()));
}

void SimpleSoundTrigger::OnEnable() {
    if (playSoundOnEnable) PlayHere(soundToPlayOnEnable);
}

void SimpleSoundTrigger::OnDisable() {
    if (playSoundOnDisable) PlayHere(soundToPlayOnDisable);
    // Only the loop ends; the disable sound was just started and plays out.
    if (loopSound) FadeStop(soundToPlayOnEnable, *this, 0.0f);
}

// ---- AudioSourcePauseable, AudioSourceHelper -----------------------------------

void AudioSourcePauseable::Awake() {
    Engine::GameObject* object = GetGameObject();
    if (object == nullptr) return;
    Engine::AudioSource* source = object->GetComponent<Engine::AudioSource>();
    // Reuses a source already on the object and adds one only when there is none, so the component
    // also works on an object set up without a source.
    if (source == nullptr) source = object->AddComponent<Engine::AudioSource>();
    _audioSource = source;
}

// Relies on Awake having filled _audioSource, which the engine runs before Start.
void AudioSourcePauseable::Start() {
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->RegisterAudioSource(_audioSource.Get());
}

void AudioSourcePauseable::OnDisable() {
    if (IAudioPauseManager* pause = Audio::PauseManager()) pause->UnregisterAudioSource(_audioSource.Get());
}

void AudioSourceHelper::ReadFields(Engine::FieldReader& fields) { fields.Reference("audioSource", audioSource); }

void AudioSourceHelper::Start() {
    // The source is a reference set in the authored data, not looked up on this object, so it can
    // be empty or already destroyed; both cases are skipped.
    if (Engine::AudioSource* source = audioSource.Get())
        if (IAudioPauseManager* pause = Audio::PauseManager()) pause->RegisterAudioSource(source);
}

void AudioSourceHelper::OnDisable() {
    if (Engine::AudioSource* source = audioSource.Get())
        if (IAudioPauseManager* pause = Audio::PauseManager()) pause->UnregisterAudioSource(source);
}

// ---- Cinematic, music, muffle and loading-screen states ------------------------

void CinematicAudioStateActivation::ReadFields(Engine::FieldReader& fields) {
    timeToSwitchToCinematicMode = fields.Float("timeToSwitchToCinematicMode", timeToSwitchToCinematicMode);
    timeToSwitchFromCinematicMode = fields.Float("timeToSwitchFromCinematicMode", timeToSwitchFromCinematicMode);
}

// An object that is active at its first Start switches itself off and waits to be activated again.
// That runs OnDisable, so the CinematicStart sent by the preceding OnEnable is matched by a
// CinematicEnd. Start runs once per component, so later activations last.
void CinematicAudioStateActivation::Start() {
    if (Engine::GameObject* object = GetGameObject(); object != nullptr && object->IsActiveInHierarchy())
        object->SetActive(false);
}

void CinematicAudioStateActivation::OnEnable() {
    if (IAudioMixerControl* mixer = Audio::MixerControl()) mixer->CinematicStart(timeToSwitchToCinematicMode);
}

void CinematicAudioStateActivation::OnDisable() {
    if (IAudioMixerControl* mixer = Audio::MixerControl()) mixer->CinematicEnd(timeToSwitchFromCinematicMode);
}

CinematicMusicClip::~CinematicMusicClip() = default;

void CinematicMusicClip::ReadFields(Engine::FieldReader& fields) {
    volume = fields.Float("volume", volume);
    const std::string address = fields.String("clip");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // The volume has been read by now, so an entry without an address, or a load without a
    // catalogue, still keeps its authored volume and leaves clip unchanged.
    if (address.empty() || catalogue == nullptr) return;
    _clipHandle = catalogue->LoadAsset<Engine::AudioClip>(address);
    // The handle stays in a member next to the pointer taken from it; clip should not be used
    // beyond the life of that handle.
    if (_clipHandle.IsValid()) clip = _clipHandle.ResultAs<Engine::AudioClip>();
}

void CinematicMusicClip::OnEnable() {
    if (IMusicPlayer* music = Audio::MusicPlayer()) music->PlayCinematicMusic(clip, volume);
}

void CinematicMusicClip::OnDisable() {
    if (IMusicPlayer* music = Audio::MusicPlayer()) music->StopCinematicMusic(0.5f);
}

void CinematicMusicClips::ReadFields(Engine::FieldReader& fields) {
    // Inside this class the name CinematicMusicClip means the member list of object references,
    // which hides the component class of the same name.
    fields.References("CinematicMusicClip", CinematicMusicClip);
}

// Switches off the listed objects up front, so that each can be activated when its music is due.
// Empty references are passed over.
void CinematicMusicClips::Awake() {
    for (const auto& clipObject : CinematicMusicClip)
        if (Engine::GameObject* object = clipObject.Get()) object->SetActive(false);
}

void Muffle::ReadFields(Engine::FieldReader& fields) {
    Frequency = fields.Float("Frequency", Frequency);
    MuffleOnlyMusic = fields.Bool("MuffleOnlyMusic", MuffleOnlyMusic);
}

void Muffle::OnEnable() {
    IAudioMixerControl* mixer = Audio::MixerControl();
    if (mixer == nullptr) return;
    // Passing this identifies the muffler, and OnDisable hands over the same pointer to release
    // what was requested here.
    if (MuffleOnlyMusic) mixer->MuffleMusic(Frequency, this, 1.0f);
    else mixer->MuffleAll(Frequency, this, 1.0f);
}

void Muffle::OnDisable() {
    IAudioMixerControl* mixer = Audio::MixerControl();
    if (mixer == nullptr) return;
    // Reads MuffleOnlyMusic again, so the field must keep its value while the component is
    // enabled; changed in between, the release would go to the other kind of muffling and not
    // match the request.
    if (MuffleOnlyMusic) mixer->UnMuffleMusic(this, 1.0f);
    else mixer->UnMuffleAll(this, 1.0f);
}

// Start and end are tied to enabling and disabling, so the loading state lasts as long as the
// object is active. Without a mixer module both calls do nothing.
void AudioLoadingMuteObject::OnEnable() {
    if (IAudioMixerControl* mixer = Audio::MixerControl()) mixer->LoadingScreenStart();
}

void AudioLoadingMuteObject::OnDisable() {
    if (IAudioMixerControl* mixer = Audio::MixerControl()) mixer->LoadingScreenEnd();
}

}  // namespace KorvaneAudio
