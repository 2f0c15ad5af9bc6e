#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "audio/core/AudioModuleBase.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/LegacyHandler.h"
#include "audio/music/SubStateTrack.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace Engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace Engine

namespace KorvaneAudio {

class MusicState;
class MusicSubState;

// The music module. A state starts all its sub-state clips together on the
// DSP clock, 0.05 s ahead, with one audible; sub-state switches crossfade
// between those synchronised tracks. Each state start takes the other bank
// while the old one fades out. All fades and delays run on unscaled time.
// The latest request wins: a new apply cancels a pending delayed sub-state
// switch, and a sub-state asked for while its state is still starting
// becomes that start's first audible one.
class MusicPlayer : public AudioModuleBase, public IMusicPlayer, public Engine::RoutineHost<MusicPlayer> {
public:
    ENGINE_CLASS(MusicPlayer, AudioModuleBase)
    static constexpr std::string_view StoppedState = "Stopped";
    static constexpr std::string_view StoppingState = "Stopping";

    ~MusicPlayer() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void RegisterState(MusicState* state) override;
    void StopMusic() override;
    void StopMusic(float fadeOutDuration) override;
    void ApplyMusic(std::string_view state, float customFadeOutDuration, float customFadeInDuration,
                    float optionalDelay, bool ignoreIfSameState) override;
    void ApplyMusicSubState(std::string_view state, std::string_view subStateScriptableName,
                            float customFadeOutDuration, float customFadeInDuration,
                            bool ignoreIfSameSubState) override;
    void ApplySubState(std::string_view subStateScriptableName, float customFadeOutDuration,
                       float customFadeInDuration, bool ignoreIfSameSubState) override;
    void PlayCinematicMusic(Engine::AudioClip* clip, float volume) override;
    void StopCinematicMusic(float fadeOutDuration) override;
    void SetLayerVolume(std::string_view subStateName, float normalizedVolume, float fadeDuration) override;
    void SetLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) override;
    void ApplyMusicLayered(std::string_view state, std::span<const float> initialLayerVolumes, float fadeOutDuration,
                           float fadeInDuration, float optionalDelay, bool ignoreIfSameState) override;
    bool IsLayeredMode() const override { return _isLayeredMode; }
    bool HasActiveMusicState() const override { return _currentMusicStateAsset != nullptr; }
    void PlayOverlay(std::string_view state, std::span<const float> initialLayerVolumes,
                     float fadeInDuration) override;
    void StopOverlay(float fadeOutDuration) override;
    void SetOverlayLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) override;

    void DestroyModule() override;

    // What is heard: the active bank's state and sub-state; no state when
    // stopped, index -1 in layered mode. AudibleChanged is raised after each
    // change of either.
    const std::string& CurrentState() const { return _currentState; }
    const MusicState* AudibleState() const { return _audibleState; }
    int CurrentSubStateIndex() const { return _currentSubStateIdx; }
    bool IsSubStateTransitioning() const { return _isSubStateTransitioning; }
    bool IsOverlayActive() const { return _isOverlayActive; }
    Engine::Event<> AudibleChanged;

    // For tests and tools.
    std::size_t BankSize() const { return _bankA.size(); }
    SubStateTrack& ActiveTrack(std::size_t index) { return ActiveBank()[index]; }
    SubStateTrack& InactiveTrack(std::size_t index) { return InactiveBank()[index]; }
    SubStateTrack& OverlayTrack(std::size_t index) { return _bankOverlay[index]; }
    Engine::AudioSource* CinematicSource() const { return _cinematicSrc.Get(); }
    LegacyHandler& Legacy() { return _legacy; }
    void MapClip(std::string state, Engine::AudioClip* clip) { clipMap[std::move(state)] = clip; }

    float finalMusicVol = 0.05f;
    float reverbZoneMix = 0.75f;
    int priority = 0;
    std::string musicOutputGroupPath;
    std::string cinematicOutputGroupPath;
    Engine::AudioMixerGroup* musicOutputMixerGroup = nullptr;
    Engine::AudioMixerGroup* cinematicOutputMixerGroup = nullptr;

protected:
    void InitModule() override;

private:
    std::vector<SubStateTrack>& ActiveBank() { return _activeBankIsA ? _bankA : _bankB; }
    std::vector<SubStateTrack>& InactiveBank() { return _activeBankIsA ? _bankB : _bankA; }
    MusicState* FindState(std::string_view name) const;
    Engine::AudioMixerGroup* MusicGroup() const;
    Engine::AudioMixerGroup* CinematicGroup() const;
    Engine::AudioMixerGroup* GroupOf(const MusicSubState* subState) const;
    float TargetLevel(const MusicSubState* subState) const;
    void GrowBanks(std::size_t size);
    void AddTrack(std::vector<SubStateTrack>& bank, const char* prefix, std::size_t index);
    void StopRoutines();
    void CancelPendingStop();
    // What both apply calls do: the state becomes current and starts, unless the legacy player takes it.
    void ApplyState(std::string_view state, float fadeOut, float fadeIn, float delay, bool ignoreIfSameState,
                    bool layered, std::span<const float> layerVolumes);
    void StartState(MusicState* state, float fadeOut, float fadeIn, float delay, bool layered,
                    std::vector<float> volumes);
    Engine::Routine StateStart(MusicState* state, float fadeOut, float fadeIn, float delay, bool layered,
                               std::vector<float> volumes);
    Engine::Routine DelayedSubState(std::string name, float wait);
    Engine::Routine RebindWhenReady();
    void CrossfadeToSubState(MusicState& state, int index, float fadeOut, float fadeIn);
    void SetBankLayer(std::vector<SubStateTrack>& bank, const MusicState* state, std::size_t index, float volume,
                      float fade);
    void RebindAll();
    void NoteAudible();
    Engine::AssetHandle LoadFieldAsset(const std::string& key);

    std::vector<MusicState*> musicStates;
    std::unordered_map<std::string, Engine::AudioClip*> clipMap;
    std::vector<Engine::AssetHandle> _assets;

    std::vector<SubStateTrack> _bankA;
    std::vector<SubStateTrack> _bankB;
    std::vector<SubStateTrack> _bankOverlay;
    bool _activeBankIsA = true;
    Engine::Ref<Engine::AudioSource> _cinematicSrc;
    std::string _currentState;
    MusicState* _currentMusicStateAsset = nullptr;
    MusicState* _overlayStateAsset = nullptr;
    int _currentSubStateIdx = -1;
    int _pendingSubStateIdx = -1;
    bool _isSubStateTransitioning = false;
    bool _isLayeredMode = false;
    bool _isOverlayActive = false;
    Engine::Tween _musicStopTween;
    Engine::Tween _cinematicStopTween;
    Engine::Tween _subStateCompleteTween;
    Engine::Tween _overlayDeactivateTween;
    Engine::RoutineHandle _musicTransitionRoutine;
    Engine::RoutineHandle _delayedSubStateRoutine;
    Engine::RoutineHandle _rebindRoutine;
    // The running start has not chosen its audible sub-state yet: a sub-state
    // asked for now becomes that choice.
    bool _startPending = false;
    std::string _startInitialSubState;
    LegacyHandler _legacy;
    bool _built = false;

    // The active bank's state (set when a start takes its bank), and what
    // was last announced.
    const MusicState* _audibleState = nullptr;
    const MusicState* _announcedState = nullptr;
    int _announcedIndex = -1;
};

}  // namespace KorvaneAudio
