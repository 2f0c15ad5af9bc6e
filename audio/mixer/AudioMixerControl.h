/*
 * Holds the mixer module's requests, its authored parameter names and times, and the runtime state
 * its fades work on. Volumes are kept as linear values from 0 to 1, while the mixer's levels are
 * in decibels and its filter cutoffs in hertz. The two muffle slots, the two mode flags and the
 * captured values are separate pieces of state, so changing one leaves the others alone.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "platform/assets/AssetHandle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// The mixer module: the one writer of the mixer's exposed parameters. Every
// write goes to the canonical mixer once it has loaded; before that, with no
// mixer authored, writes are dropped while volumes are still stored and
// announced. Fades run on unscaled time.
class AudioMixerControl : public AudioModuleBase,
                          public IAudioMixerControl,
                          public Engine::RoutineHost<AudioMixerControl> {
public:
    ENGINE_CLASS(AudioMixerControl, AudioModuleBase)
    static constexpr float Silent = -80.0f;
    static constexpr float Audible = 0.0f;
    // Above the roughly 20 kHz limit of human hearing, so a low-pass filter at this cutoff takes
    // away nothing audible.
    static constexpr float OpenCutoff = 22000.0f;

    ~AudioMixerControl() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // The last requested volume, linear and clamped, which the mixer may still be fading towards.
    float SoundVolume() const override { return _soundVolume; }
    void SetSoundVolume(float value) override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float value) override;
    // Stays true for a while after CinematicEnd, until the delayed clear runs.
    bool MixerInCinematicState() const override { return _inCinematic; }
    bool MixerInLoadingState() const override { return _inLoading; }

    SubscriptionId SubscribeOnSoundVolumeChanged(std::function<void(float)> handler) override;
    void UnsubscribeOnSoundVolumeChanged(SubscriptionId id) override;
    SubscriptionId SubscribeOnMusicVolumeChanged(std::function<void(float)> handler) override;
    void UnsubscribeOnMusicVolumeChanged(SubscriptionId id) override;

    void MuffleAll(float frequency, const Engine::Object* muffler, float duration) override;
    void UnMuffleAll(const Engine::Object* muffler, float duration) override;
    void MuffleMusic(float frequency, const Engine::Object* muffler, float duration) override;
    void UnMuffleMusic(const Engine::Object* muffler, float duration) override;
    void MuffleSounds(float frequency, const Engine::Object* muffler, float duration) override;
    void UnMuffleSounds(const Engine::Object* muffler, float duration) override;

    void CinematicStart() override;
    void CinematicEnd() override;
    void CinematicStart(float mixerAdjustTime) override;
    void CinematicEnd(float mixerAdjustTime) override;

    void AdjustAnyMixerParam(std::string_view parameterName, float parameterValue, std::string_view killOperationId,
                             std::string_view thisOperationId, float duration) override;
    void LoadingScreenStart() override;
    void LoadingScreenEnd() override;
    bool IsSoundMutedInMixer() const override;
    bool IsMusicMutedInMixer() const override;
    void CaptureMixerState() override;
    void RestoreMixerState(float duration) override;

    // A mixer bound before Awake suppresses the load by address; a later write may still swap it
    // for the canonical one.
    void BindMixer(Engine::AudioMixer* mixer) { _mixer = mixer; }
    // Null when nothing is bound or the bound mixer was destroyed.
    Engine::AudioMixer* BoundMixer() const { return _mixer.Get(); }

    const std::string& SfxBusParam() const { return sfxBusParam; }
    const std::string& MusicBusParam() const { return musicBusParam; }
    const std::string& GameSoundsFilter() const { return gameSoundsFilter; }
    const std::string& GameMusicFilter() const { return gameMusicFilter; }
    const std::string& GameSoundsVol() const { return gameSoundsVol; }
    const std::string& GameMusicVol() const { return gameMusicVol; }
    const std::string& CinematicSoundsVolume() const { return cinematicSoundsVolume; }
    const std::string& CinematicMusicVolume() const { return cinematicMusicVolume; }
    const std::string& AmbienceSoundsVol() const { return ambienceSoundsVol; }

    // Raised inside the setter with the clamped linear value, even when it equals the previous
    // one.
    Engine::Event<float> OnSoundVolumeChanged;
    Engine::Event<float> OnMusicVolumeChanged;

    // Authored settings (defaults as shipped).
    std::string sfxBusParam = "SfxBusVol";
    // Fades and captures keep the address of these strings, not a copy, so a changed name also
    // redirects a fade already running.
    std::string musicBusParam = "MusicBusVol";
    std::string gameSoundsFilter = "GameSoundsFilter";
    std::string gameMusicFilter = "GameMusicFilter";
    std::string gameSoundsVol = "GameVol";
    std::string gameMusicVol = "GameMusicVol";
    std::string cinematicSoundsVolume = "CinematicsVol";
    std::string cinematicMusicVolume = "CinematicsMusicVol";
    std::string ambienceSoundsVol = "AmbVol";
    // When false, InitModule does not wait for the canonical mixer, and binding is left to the
    // writes.
    bool bindOnStart = true;
    float loadingScreenMuteTimeIn = 0.1f;
    float _loadingScreenMuteTimeOut = 1.0f;
    float AmbienceVolumeWithMusic = 12.0f;
    float MusicVolumeBump = 0.0f;
    float MixerSoundVolumeAdjustTime = 0.5f;

protected:
    void Awake() override;
    void InitModule() override;
    void OnDestroy() override;

private:
    struct Muffle {
        Engine::Ref<const Engine::Object> holder;
        // True with a null holder means the holder was destroyed; MuffleOne then frees the slot
        // before taking a new hold.
        bool held = false;
    };

    // The guarded mixer, stored back; null drops the write.
    Engine::AudioMixer* Guarded();
    void SetMixerFloat(const std::string& parameter, float value, float duration, std::string_view tag);
    void SetCinematicAudio(bool audible, float durationIn, float durationOut);
    // Clears the flag after `seconds` of unscaled time unless the tag is killed first.
    void DelayedClear(bool& flag, float seconds, std::string_view tag);
    void MuffleOne(Muffle& muffle, const std::string& parameter, float frequency, const Engine::Object* muffler,
                   float duration);
    void UnMuffleOne(Muffle& muffle, const std::string& parameter, const Engine::Object* muffler, float duration);
    // Fades outlive the call that asked for them, so their names are kept here.
    const std::string& Intern(std::string_view name);
    Engine::Routine BindWhenReady();

    std::string mixerAddress;  // authored; replaced by the canonical mixer
    // Stored because _mixer is a weak reference and does not own the asset.
    Engine::AssetHandle _mixerHandle;
    Engine::Ref<Engine::AudioMixer> _mixer;
    // Starts at 1 without asking the mixer for its actual level.
    float _soundVolume = 1.0f;
    float _musicVolume = 1.0f;
    Muffle _musicMuffle;
    Muffle _soundMuffle;
    // True from scheduling until BindWhenReady has its mixer, so a second InitModule starts no
    // second routine.
    bool _bindingScheduled = false;
    Engine::RoutineHandle _bindingRoutine;
    bool _hasCapture = false;
    // The pointers lead to this object's own name members; the floats are raw mixer values, in
    // decibels or hertz.
    std::vector<std::pair<const std::string*, float>> _lastMixerState;
    // A pending DelayedClear holds a reference to this flag or to _inLoading, so neither may move
    // or die before it.
    bool _inCinematic = false;
    bool _inLoading = false;
    struct NameHash {
        using is_transparent = void;
        // Hashing a string_view, together with the transparent tag, lets Intern look a name up
        // without building a string.
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Gains one entry per distinct name and never shrinks while the object lives.
    std::unordered_set<std::string, NameHash, std::equal_to<>> _names;
};

}  // namespace KorvaneAudio
