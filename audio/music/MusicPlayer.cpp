/*
 * Turns requests for a named state into clips played on banks of tracks, with a map of single
 * clips tried first. ApplyState picks the route; StartState cancels what is pending and launches
 * StateStart, a routine that fills the inactive bank, schedules it and swaps the banks. Sub-state
 * switches and layer volumes then work on the active bank, while the overlay has a bank of its
 * own. Delayed steps run as routines or tweens, whose handles are kept so that later requests can
 * cancel them. InitModule builds the sources and DestroyModule takes them down.
 */
#include "audio/music/MusicPlayer.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/core/AudioCore.h"
#include "audio/core/AudioTweens.h"
#include "audio/mixer/MixerGuard.h"
#include "audio/mixer/MixerRoutingResolver.h"
#include "audio/modules/IAudioPauseManager.h"
#include "audio/music/MusicState.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Log.h"

namespace KorvaneAudio {

namespace {

// In seconds. The stop and layer calls treat a fade this short as immediate and make no tween.
constexpr float ImmediateFade = 0.01f;
// Seconds between reading the DSP clock and the scheduled start, which leaves time to queue every
// track before it.
constexpr double ScheduleLead = 0.05;

// A layer without an entry is silent. NaN is tested apart because clamp would let it through. With
// volumes {0.5, 1.4}, index 0 gives 0.5, index 1 gives 1 and index 2 gives 0.
float Normalized(std::span<const float> volumes, std::size_t index) {
    if (index >= volumes.size()) return 0.0f;
    const float v = volumes[index];
    return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// Does nothing when there is no core or no pause manager.
void RegisterWithPause(Engine::AudioSource* source) {
    if (IAudioCore* core = AudioCore::GetCore())
        if (IAudioPauseManager* pause = core->PauseManager()) pause->RegisterAudioSource(source);
}


}  // namespace

// The delayed calls capture this and are tied to it, so they must not outlive the player.
MusicPlayer::~MusicPlayer() { Engine::Tweens::Kill(this); }

Engine::AssetHandle MusicPlayer::LoadFieldAsset(const std::string& key) {
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (catalogue == nullptr || key.empty()) return {};
    return catalogue->LoadAsset(key);
}

void MusicPlayer::ReadFields(Engine::FieldReader& fields) {
    finalMusicVol = fields.Float("finalMusicVol", finalMusicVol);
    reverbZoneMix = fields.Float("reverbZoneMix", reverbZoneMix);
    priority = fields.Int("priority", priority);
    musicOutputGroupPath = fields.String("musicOutputGroupPath", musicOutputGroupPath);
    cinematicOutputGroupPath = fields.String("cinematicOutputGroupPath", cinematicOutputGroupPath);
    // Assets by catalogue address; one that does not load is logged by the
    // catalogue and left out.
    auto load = [&](const std::string& key) -> Engine::Object* {
        Engine::AssetHandle handle = LoadFieldAsset(key);
        if (!handle.IsValid()) return nullptr;
        Engine::Object* asset = handle.ResultAs<Engine::Object>();
        // The handle is kept as long as the player, since the states, clips and groups taken from
        // it are held as raw pointers.
        _assets.push_back(std::move(handle));
        return asset;
    };
    if (fields.Has("musicOutputMixerGroup"))
        musicOutputMixerGroup = dynamic_cast<Engine::AudioMixerGroup*>(load(fields.String("musicOutputMixerGroup")));
    if (fields.Has("cinematicOutputMixerGroup"))
        cinematicOutputMixerGroup =
            dynamic_cast<Engine::AudioMixerGroup*>(load(fields.String("cinematicOutputMixerGroup")));
    // An asset of another type, or one that failed to load, casts to null and is skipped.
    for (const std::string& key : fields.Strings("musicStates"))
        if (auto* state = dynamic_cast<MusicState*>(load(key))) RegisterState(state);
    // {"state name": "clip address", ...}
    if (const nlohmann::json* map = fields.Raw("clipMap")) {
        if (!map->is_object()) fields.Fail("clipMap", "expected an object of state names to clip addresses");
        for (const auto& [state, address] : map->items()) {
            if (!address.is_string()) fields.Fail("clipMap." + state, "expected a clip address");
            if (auto* clip = dynamic_cast<Engine::AudioClip*>(load(address.get<std::string>()))) clipMap[state] = clip;
        }
    }
}

// Returns the first exact match in registration order, or null.
MusicState* MusicPlayer::FindState(std::string_view name) const {
    for (MusicState* state : musicStates)
        if (state != nullptr && state->StateName == name) return state;
    return nullptr;
}

// Names are kept unique because FindState would never reach a second state with the same name.
// Only the pointer is stored.
void MusicPlayer::RegisterState(MusicState* state) {
    if (state == nullptr) return;
    if (FindState(state->StateName) != nullptr) {
        Engine::Log::Warning("[MusicPlayer] A MusicState named '" + state->StateName +
                             "' is already registered; '" + state->GetName() + "' is skipped.");
        return;
    }
    musicStates.push_back(state);
    // A state with more sub-states than the banks hold grows them.
    if (_built) GrowBanks(state->SubStates.size());
}

// Worked out anew on each call, so RebindAll can get a different answer from the one InitModule
// got before the mixer was there. The path goes before the group that was set directly.
Engine::AudioMixerGroup* MusicPlayer::MusicGroup() const {
    if (Engine::AudioMixerGroup* group = MixerRoutingResolver::ResolveByPath(musicOutputGroupPath)) return group;
    return MixerGuard::EnsureCanonical(musicOutputMixerGroup, musicOutputGroupPath);
}

Engine::AudioMixerGroup* MusicPlayer::CinematicGroup() const {
    if (Engine::AudioMixerGroup* group = MixerRoutingResolver::ResolveByPath(cinematicOutputGroupPath)) return group;
    return MixerGuard::EnsureCanonical(cinematicOutputMixerGroup, cinematicOutputGroupPath);
}

// A sub-state's own group wins; without one, or without a sub-state, the track goes to the music
// group.
Engine::AudioMixerGroup* MusicPlayer::GroupOf(const MusicSubState* subState) const {
    Engine::AudioMixerGroup* own =
        subState != nullptr ? MixerRoutingResolver::NormalizeGroup(subState->OutputGroup, {}) : nullptr;
    return own != nullptr ? own : MusicGroup();
}

// The two volumes multiply: a sub-state at 0.8 with finalMusicVol at 0.05 gives 0.04. A null
// sub-state gives 0, so an empty slot stays silent.
float MusicPlayer::TargetLevel(const MusicSubState* subState) const {
    return (subState != nullptr ? subState->Volume : 0.0f) * finalMusicVol;
}

void MusicPlayer::AddTrack(std::vector<SubStateTrack>& bank, const char* prefix, std::size_t index) {
    Engine::GameObject* object =
        Engine::GameObject::Create(std::string(prefix) + std::to_string(index), GetTransform());
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetSpatialBlend(0.0f);
    source->SetOutputAudioMixerGroup(MusicGroup());
    source->SetReverbZoneMix(reverbZoneMix);
    // The object stays inactive until a start, switch or overlay activates its track.
    object->SetActive(false);
    bank.emplace_back(source);
    RegisterWithPause(source);
}

// The three banks grow together, so the size of _bankA stands for all of them and an index is
// valid in all three or in none. A size below the present one adds nothing.
void MusicPlayer::GrowBanks(std::size_t size) {
    // Reserved ahead so a grown bank never moves the tracks a fade points at.
    for (auto* bank : {&_bankA, &_bankB, &_bankOverlay}) bank->reserve(std::max(bank->capacity(), size));
    for (std::size_t i = _bankA.size(); i < size; ++i) {
        AddTrack(_bankA, "BankA_SubState_", i);
        AddTrack(_bankB, "BankB_SubState_", i);
        AddTrack(_bankOverlay, "BankOverlay_SubState_", i);
    }
}

void MusicPlayer::InitModule() {
    if (_built) return;
    _built = true;
    // The handler gets the address of clipMap, so clips mapped later are found, but copies of the
    // volume, reverb and priority, so later changes to those members do not reach it.
    _legacy.Create(LegacyHandler::Settings{&clipMap, finalMusicVol, reverbZoneMix, priority, this, MusicGroup()});
    Engine::GameObject* cinematic = Engine::GameObject::Create("Cinematic", GetTransform());
    auto* source = cinematic->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetSpatialBlend(0.0f);
    source->SetVolume(finalMusicVol);
    source->SetOutputAudioMixerGroup(CinematicGroup());
    source->SetReverbZoneMix(reverbZoneMix);
    source->SetPriority(priority);
    _cinematicSrc = source;
    // The largest registered state sets the size: states with 3, 5 and 2 sub-states give banks of
    // 5 tracks.
    std::size_t size = 0;
    for (const MusicState* state : musicStates)
        if (state != nullptr) size = std::max(size, state->SubStates.size());
    GrowBanks(size);
    RegisterWithPause(source);
    // Puts the state fields at their stopped values, also when the module is built a second time.
    StopMusic();
    if (IsActiveAndEnabled()) _rebindRoutine = StartRoutine(RebindWhenReady());
}

// Polls until the canonical mixer exists, then moves the sources, which were made with whatever
// group could be found at the time, to the groups that resolve now.
Engine::Routine MusicPlayer::RebindWhenReady() {
    while (MixerGuard::CanonicalMixer() == nullptr) co_yield nullptr;
    RebindAll();
}

void MusicPlayer::RebindAll() {
    Engine::AudioMixerGroup* music = MusicGroup();
    if (Engine::AudioSource* cinematic = _cinematicSrc.Get()) cinematic->SetOutputAudioMixerGroup(CinematicGroup());
    _legacy.Rebind(music);
    for (auto* bank : {&_bankA, &_bankB, &_bankOverlay})
        for (SubStateTrack& track : *bank) track.RebindOutputIfActive(music);
}

void MusicPlayer::NoteAudible() {
    // The index counts only while a state is audible, so a stopped player compares as -1.
    const int index = _audibleState != nullptr ? _currentSubStateIdx : -1;
    if (_audibleState == _announcedState && index == _announcedIndex) return;
    // Recorded before the event is raised, so a listener that leads back here with nothing changed
    // does not raise it again.
    _announcedState = _audibleState;
    _announcedIndex = index;
    AudibleChanged.Raise();
}

// A start that has been stopped will not choose a sub-state any more, so _startPending is dropped
// along with the handles.
void MusicPlayer::StopRoutines() {
    StopRoutine(_musicTransitionRoutine);
    StopRoutine(_delayedSubStateRoutine);
    _musicTransitionRoutine = {};
    _delayedSubStateRoutine = {};
    _startPending = false;
}

// Without this, a fade-out begun by StopMusic would finish later and stop whatever had been
// started since.
void MusicPlayer::CancelPendingStop() {
    _musicStopTween.Kill();
    _musicStopTween = {};
}

void MusicPlayer::ApplyMusic(std::string_view state, float customFadeOutDuration, float customFadeInDuration,
                             float optionalDelay, bool ignoreIfSameState) {
    ApplyState(state, customFadeOutDuration, customFadeInDuration, optionalDelay, ignoreIfSameState, false, {});
}

void MusicPlayer::ApplyMusicLayered(std::string_view state, std::span<const float> initialLayerVolumes,
                                    float fadeOutDuration, float fadeInDuration, float optionalDelay,
                                    bool ignoreIfSameState) {
    ApplyState(state, fadeOutDuration, fadeInDuration, optionalDelay, ignoreIfSameState, true, initialLayerVolumes);
}

void MusicPlayer::ApplyState(std::string_view state, float fadeOut, float fadeIn, float delay, bool ignoreIfSameState,
                             bool layered, std::span<const float> layerVolumes) {
    // Compares with the last requested name, not with what is heard. StopMusic overwrites that
    // name with Stopped or Stopping, so the same state can be asked for again during or after a
    // stop.
    if (ignoreIfSameState && _currentState == state) return;
    _currentState = std::string(state);
    _isLayeredMode = layered;
    // The latest request wins over a sub-state switch still waiting.
    StopRoutine(_delayedSubStateRoutine);
    _delayedSubStateRoutine = {};
    // The clip map goes first: a name found there never reaches the MusicStates.
    if (_legacy.TryApply(state, fadeOut, fadeIn)) {
        CancelPendingStop();
        return;
    }
    MusicState* found = FindState(state);
    if (found == nullptr) {
        Engine::Log::Warning("[MusicPlayer] No MusicState found for '" + std::string(state) + "'");
        return;
    }
    // The volumes are copied because the span's memory belongs to the caller, while StateStart
    // reads them only after it has been suspended at least once.
    StartState(found, fadeOut, fadeIn, delay, layered, std::vector<float>(layerVolumes.begin(), layerVolumes.end()));
}

void MusicPlayer::StartState(MusicState* state, float fadeOut, float fadeIn, float delay, bool layered,
                             std::vector<float> volumes) {
    CancelPendingStop();
    _currentMusicStateAsset = state;
    StopRoutines();
    // A state larger than the banks (registered before they were built, or
    // never registered through RegisterState) grows them.
    GrowBanks(state->SubStates.size());
    // From here until StateStart makes its choice, sub-state requests are stored in
    // _startInitialSubState. It is emptied so that a choice meant for an earlier start is not
    // taken over.
    _startPending = true;
    _startInitialSubState.clear();
    if (!IsActiveAndEnabled()) return;
    _musicTransitionRoutine = StartRoutine(StateStart(state, fadeOut, fadeIn, delay, layered, std::move(volumes)));
}

Engine::Routine MusicPlayer::StateStart(MusicState* state, float fadeOut, float fadeIn, float delay, bool layered,
                                        std::vector<float> volumes) {
    // Even without a delay the routine gives way once, so an ApplySubState made right after
    // ApplyMusic still arrives before the choice below.
    if (delay > 0.0f) co_yield Engine::WaitForSecondsRealtime(delay);
    else co_yield nullptr;
    // Both references are taken before the swap, so they go on naming the same banks after
    // _activeBankIsA flips.
    std::vector<SubStateTrack>& old = ActiveBank();
    std::vector<SubStateTrack>& next = InactiveBank();
    // This bank may still hold the fading tracks of an earlier start that was interrupted.
    for (SubStateTrack& track : next) track.Deactivate();
    for (SubStateTrack& track : old) track.FadeTo(0.0f, fadeOut);
    // Read once for the whole bank; reading the clock inside the loop would give the tracks
    // different start times.
    const double startAt = Engine::AudioSettings::DspTime() + ScheduleLead;
    // In layered mode -1 remains, as no single sub-state is the audible one. Otherwise a name that
    // gives no index falls back to the first sub-state.
    int initial = -1;
    if (!layered) {
        initial = state->GetSubStateIndex(_startInitialSubState);
        if (initial < 0) initial = 0;
    }
    _startPending = false;
    _startInitialSubState.clear();
    _currentSubStateIdx = initial;
    for (std::size_t i = 0; i < state->SubStates.size() && i < next.size(); ++i) {
        const MusicSubState* subState = state->SubStates[i];
        SubStateTrack& track = next[i];
        // A null sub-state still takes its slot, with no clip, so that indices in the state and in
        // the bank keep matching.
        track.Prepare(subState != nullptr ? subState->Clip : nullptr, GroupOf(subState), 0.0f);
        track.Activate();
        track.PlayScheduled(startAt);
        // Every layer gets its own target: a sub-state at 0.8, finalMusicVol at 0.05 and a layer
        // volume of 0.5 give 0.02. Outside layered mode only the initial track is faded up, and
        // the others are left at 0.
        if (layered) track.FadeTo(TargetLevel(subState) * Normalized(volumes, i), fadeIn);
        else if (int(i) == initial) track.FadeTo(TargetLevel(subState), fadeIn);
    }
    // Flipped once the new tracks are set up; from here on, layer and sub-state calls reach the
    // new bank.
    _activeBankIsA = !_activeBankIsA;
    _audibleState = state;
    NoteAudible();
    // The two waits together last as long as the longer fade. With fadeOut 2 and fadeIn 3, the old
    // bank is deactivated after 2 seconds and the routine ends after 3; with 3 and 1, both happen
    // after 3.
    if (fadeOut > 0.0f) co_yield Engine::WaitForSecondsRealtime(fadeOut);
    for (SubStateTrack& track : old) track.Deactivate();
    if (fadeIn - fadeOut > 0.0f) co_yield Engine::WaitForSecondsRealtime(fadeIn - fadeOut);
    _musicTransitionRoutine = {};
    _isSubStateTransitioning = false;
}

// Both tracks belong to the active bank, so the banks are not swapped. _currentSubStateIdx names
// the outgoing track until the longer fade has ended, and the transition flag makes further
// sub-state requests return until then. The caller must pass an index that is valid in the state.
void MusicPlayer::CrossfadeToSubState(MusicState& state, int index, float fadeOut, float fadeIn) {
    _isSubStateTransitioning = true;
    std::vector<SubStateTrack>& bank = ActiveBank();
    // After a layered start the index is -1, and there is no single outgoing track to fade.
    if (_currentSubStateIdx >= 0 && std::size_t(_currentSubStateIdx) < bank.size())
        bank[std::size_t(_currentSubStateIdx)].FadeTo(0.0f, fadeOut);
    const MusicSubState* subState = state.SubStates[std::size_t(index)];
    if (std::size_t(index) < bank.size()) {
        SubStateTrack& track = bank[std::size_t(index)];
        track.Prepare(subState != nullptr ? subState->Clip : nullptr, GroupOf(subState), 0.0f);
        track.Activate();
        track.FadeTo(TargetLevel(subState), fadeIn);
    }
    _subStateCompleteTween.Kill();
    _pendingSubStateIdx = index;
    // With fadeOut 1 and fadeIn 2.5, the switch counts as complete, and is announced, after 2.5
    // seconds.
    _subStateCompleteTween = AudioTweens::DelayedCall(std::max(fadeOut, fadeIn), this, {}, [this] {
        _isSubStateTransitioning = false;
        _currentSubStateIdx = _pendingSubStateIdx;
        NoteAudible();
    });
}

void MusicPlayer::ApplySubState(std::string_view subStateScriptableName, float customFadeOutDuration,
                                float customFadeInDuration, bool ignoreIfSameSubState) {
    // A request made during a crossfade is dropped, not queued.
    if (_isSubStateTransitioning) return;
    if (_currentMusicStateAsset == nullptr) {
        Engine::Log::Warning("[MusicPlayer] Can't ApplySubState: no MusicState is active.");
        return;
    }
    const int index = _currentMusicStateAsset->GetSubStateIndex(subStateScriptableName);
    if (index < 0) {
        Engine::Log::Warning("[MusicPlayer] Sub-State '" + std::string(subStateScriptableName) +
                             "' not in current MusicState.");
        return;
    }
    if (_startPending) {  // the start has not chosen yet: this is its choice
        _startInitialSubState = std::string(subStateScriptableName);
        return;
    }
    if (index == _currentSubStateIdx && ignoreIfSameSubState) return;
    // A direct request replaces a queued one, which would otherwise override it later.
    StopRoutine(_delayedSubStateRoutine);
    _delayedSubStateRoutine = {};
    CrossfadeToSubState(*_currentMusicStateAsset, index, customFadeOutDuration, customFadeInDuration);
}

void MusicPlayer::ApplyMusicSubState(std::string_view state, std::string_view subStateScriptableName,
                                     float customFadeOutDuration, float customFadeInDuration,
                                     bool ignoreIfSameSubState) {
    if (_isSubStateTransitioning) return;
    // When the state is not the current one, it is started first and the switch is queued behind
    // it. When it is, the switch is made here, or handed to a start that is still waiting.
    if (_currentState != state || _currentMusicStateAsset == nullptr) {
        ApplyMusic(state, customFadeOutDuration, customFadeInDuration, 0.0f, false);
        StopRoutine(_delayedSubStateRoutine);
        _delayedSubStateRoutine = {};
        // The wait equals the fade-out time. If the start has still not chosen when it ends, the
        // name becomes its choice; otherwise a crossfade follows.
        if (IsActiveAndEnabled())
            _delayedSubStateRoutine =
                StartRoutine(DelayedSubState(std::string(subStateScriptableName), customFadeOutDuration));
        return;
    }
    const int index = _currentMusicStateAsset->GetSubStateIndex(subStateScriptableName);
    if (index < 0) {
        Engine::Log::Warning("[MusicPlayer] Sub-State '" + std::string(subStateScriptableName) + "' not in '" +
                             std::string(state) + "'");
        return;
    }
    StopRoutine(_delayedSubStateRoutine);
    _delayedSubStateRoutine = {};
    if (_startPending) {
        _startInitialSubState = std::string(subStateScriptableName);
        return;
    }
    if (index == _currentSubStateIdx && ignoreIfSameSubState) return;
    CrossfadeToSubState(*_currentMusicStateAsset, index, customFadeOutDuration, customFadeInDuration);
}

Engine::Routine MusicPlayer::DelayedSubState(std::string name, float wait) {
    if (wait > 0.0f) co_yield Engine::WaitForSecondsRealtime(wait);
    // Cleared first, because ApplyMusicSubState stops whatever this handle names, and that would
    // be the routine now running.
    _delayedSubStateRoutine = {};
    // Copied because the call takes a view, and ApplyState, which it can reach, assigns to
    // _currentState.
    const std::string state = _currentState;
    ApplyMusicSubState(state, name, 0.5f, 0.5f, true);
}

void MusicPlayer::StopMusic() {
    CancelPendingStop();
    // A start or switch that is still waiting would otherwise bring music back after the stop.
    StopRoutines();
    _subStateCompleteTween.Kill();
    _overlayDeactivateTween.Kill();
    _legacy.StopAll();
    for (SubStateTrack& track : ActiveBank()) track.Deactivate();
    for (SubStateTrack& track : _bankOverlay) track.Deactivate();
    _currentState = std::string(StoppedState);
    _currentMusicStateAsset = nullptr;
    _overlayStateAsset = nullptr;
    _isSubStateTransitioning = false;
    _isLayeredMode = false;
    _isOverlayActive = false;
    _currentSubStateIdx = -1;
    _audibleState = nullptr;
    // Comes last, when state and index are both reset, so listeners read the stopped values.
    NoteAudible();
}

// Fades first and leaves the full stop to the tween's callback. Until that runs, the state's
// pointer is kept and only its name changes to Stopping. A fade of 0.01 seconds or less stops at
// once.
void MusicPlayer::StopMusic(float fadeOutDuration) {
    CancelPendingStop();
    if (fadeOutDuration <= ImmediateFade) {
        StopMusic();
        return;
    }
    _subStateCompleteTween.Kill();
    _overlayDeactivateTween.Kill();
    for (SubStateTrack& track : ActiveBank()) track.FadeTo(0.0f, fadeOutDuration);
    for (SubStateTrack& track : _bankOverlay) track.FadeTo(0.0f, fadeOutDuration);
    _legacy.FadeOutAndStop(fadeOutDuration);
    _currentState = std::string(StoppingState);
    _musicStopTween = AudioTweens::DelayedCall(fadeOutDuration, this, {}, [this] {
        // Emptied before StopMusic, whose CancelPendingStop would otherwise kill the tween that is
        // running this callback.
        _musicStopTween = {};
        StopMusic();
    });
}

// The volume is used as given, without finalMusicVol. A null clip leaves the present cinematic
// music playing.
void MusicPlayer::PlayCinematicMusic(Engine::AudioClip* clip, float volume) {
    Engine::AudioSource* source = _cinematicSrc.Get();
    if (clip == nullptr || source == nullptr) return;
    _cinematicStopTween.Kill();
    // The fade made by StopCinematicMusic is not kept in a handle, so it is ended through its
    // source. Left running, it would pull the new clip down to 0.
    Engine::Tweens::Kill(source);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetLoop(true);
    source->Play();
}

void MusicPlayer::StopCinematicMusic(float fadeOutDuration) {
    Engine::AudioSource* source = _cinematicSrc.Get();
    if (source == nullptr) return;
    _cinematicStopTween.Kill();
    Engine::Tweens::Kill(source);
    if (fadeOutDuration <= ImmediateFade) {
        source->Stop();
        return;
    }
    AudioTweens::Volume(*source, 0.0f, fadeOutDuration);
    _cinematicStopTween = AudioTweens::DelayedCall(fadeOutDuration, this, {}, [this] {
        // Looked up again, as the source may be gone by the time the fade ends.
        if (Engine::AudioSource* live = _cinematicSrc.Get()) live->Stop();
    });
}

void MusicPlayer::SetBankLayer(std::vector<SubStateTrack>& bank, const MusicState* state, std::size_t index,
                               float volume, float fade) {
    // A bank can be larger than the state it plays, so both sizes are checked. With 5 tracks and 3
    // sub-states, index 3 is ignored.
    if (index >= bank.size() || index >= state->SubStates.size()) return;
    const float level = TargetLevel(state->SubStates[index]) * volume;
    if (fade <= ImmediateFade) bank[index].SetVolumeImmediate(level);
    else bank[index].FadeTo(level, fade);
}

void MusicPlayer::SetLayerVolume(std::string_view subStateName, float normalizedVolume, float fadeDuration) {
    if (_currentMusicStateAsset == nullptr) return;
    const int index = _currentMusicStateAsset->GetSubStateIndex(subStateName);
    if (index < 0) {
        Engine::Log::Warning("[MusicPlayer] SetLayerVolume: sub-state '" + std::string(subStateName) + "' not found.");
        return;
    }
    // NaN counts as silence, as it does in Normalized.
    const float v = normalizedVolume != normalizedVolume ? 0.0f : std::clamp(normalizedVolume, 0.0f, 1.0f);
    SetBankLayer(ActiveBank(), _currentMusicStateAsset, std::size_t(index), v, fadeDuration);
}

// Entry i belongs to sub-state i. Layers past the end of a short array keep their level, unlike at
// a start, where they are set to 0.
void MusicPlayer::SetLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) {
    if (normalizedVolumes.data() == nullptr || _currentMusicStateAsset == nullptr) return;
    for (std::size_t i = 0; i < normalizedVolumes.size(); ++i)
        SetBankLayer(ActiveBank(), _currentMusicStateAsset, i, Normalized(normalizedVolumes, i), fadeDuration);
}

// Leaves the main banks and _currentState alone, so the overlay sounds beside the main music. An
// overlay that is already playing is cut off, not faded.
void MusicPlayer::PlayOverlay(std::string_view state, std::span<const float> initialLayerVolumes,
                              float fadeInDuration) {
    MusicState* found = FindState(state);
    if (found == nullptr) {
        Engine::Log::Warning("[MusicPlayer] PlayOverlay: No MusicState found for '" + std::string(state) + "'");
        return;
    }
    GrowBanks(found->SubStates.size());
    // The deactivation queued by an earlier StopOverlay would cut off the new overlay.
    _overlayDeactivateTween.Kill();
    for (SubStateTrack& track : _bankOverlay) track.Deactivate();
    _overlayStateAsset = found;
    _isOverlayActive = true;
    const double startAt = Engine::AudioSettings::DspTime() + ScheduleLead;
    for (std::size_t i = 0; i < found->SubStates.size() && i < _bankOverlay.size(); ++i) {
        const MusicSubState* subState = found->SubStates[i];
        SubStateTrack& track = _bankOverlay[i];
        track.Prepare(subState != nullptr ? subState->Clip : nullptr, GroupOf(subState), 0.0f);
        track.Activate();
        track.PlayScheduled(startAt);
        track.FadeTo(TargetLevel(subState) * Normalized(initialLayerVolumes, i), fadeInDuration);
    }
}

void MusicPlayer::StopOverlay(float fadeOutDuration) {
    if (!_isOverlayActive) return;
    // Flag and state are dropped before the fade, so while it runs a second StopOverlay returns at
    // once and SetOverlayLayerVolumes has no effect.
    _isOverlayActive = false;
    _overlayStateAsset = nullptr;
    _overlayDeactivateTween.Kill();
    if (fadeOutDuration <= ImmediateFade) {
        for (SubStateTrack& track : _bankOverlay) track.Deactivate();
        return;
    }
    for (SubStateTrack& track : _bankOverlay) track.FadeTo(0.0f, fadeOutDuration);
    _overlayDeactivateTween = AudioTweens::DelayedCall(fadeOutDuration, this, {}, [this] {
        for (SubStateTrack& track : _bankOverlay) track.Deactivate();
    });
}

void MusicPlayer::SetOverlayLayerVolumes(std::span<const float> normalizedVolumes, float fadeDuration) {
    if (normalizedVolumes.data() == nullptr || _overlayStateAsset == nullptr) return;
    for (std::size_t i = 0; i < normalizedVolumes.size(); ++i)
        SetBankLayer(_bankOverlay, _overlayStateAsset, i, Normalized(normalizedVolumes, i), fadeDuration);
}

// Routines and tweens are ended before the tracks are disposed, because their later steps would
// still use those tracks.
void MusicPlayer::DestroyModule() {
    StopRoutines();
    StopRoutine(_rebindRoutine);
    CancelPendingStop();
    _subStateCompleteTween.Kill();
    _overlayDeactivateTween.Kill();
    _cinematicStopTween.Kill();
    Engine::Tweens::Kill(this);
    _legacy.Destroy();
    for (auto* bank : {&_bankA, &_bankB, &_bankOverlay}) {
        for (SubStateTrack& track : *bank) {
            // Unregistering needs the source, so it comes before Dispose.
            if (Engine::AudioSource* source = track.Source())
                if (IAudioCore* core = AudioCore::GetCore())
                    if (IAudioPauseManager* pause = core->PauseManager()) pause->UnregisterAudioSource(source);
            track.Dispose();
        }
        // GrowBanks counts from the present size, so the banks must be empty for a later
        // InitModule to build them again.
        bank->clear();
    }
    if (Engine::AudioSource* cinematic = _cinematicSrc.Get()) Engine::Destroy(cinematic->GetGameObject());
    _cinematicSrc.Reset();
    _built = false;
    AudioModuleBase::DestroyModule();
}

}  // namespace KorvaneAudio
