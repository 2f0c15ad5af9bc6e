/*
 * Chooses an ambience preset and turns its layers into playback calls. Scene changes pass through
 * the exception set and the mapping table to UpdatePreset, which stops the old layers before the
 * new preset takes over; Update then advances each layer's timer and starts its sounds. The layer
 * timers and the last picked effect are the shared state: UpdateLayer writes them, while
 * StopLayers reads them to know what to stop and then resets them. Init must come after
 * ReadFields, because it copies the exception list into a set and applies the first scene at once.
 */
#include "audio/scene/AmbientPresetPlayer.h"

#include <algorithm>
#include <cctype>

#include "audio/core/Audio.h"
#include "audio/core/AudioCore.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace KorvaneAudio {

namespace {

// The size test comes first because std::equal takes its length from a alone and would read past a
// shorter b. The casts matter too: std::tolower is undefined for a negative char.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Needs a non-empty list, which UpdateLayer checks first, and an integer Range that leaves out its
// upper bound.
SoundEffect* Pick(const std::vector<SoundEffect*>& effects) {
    return effects[std::size_t(Engine::Random::Range(0, int(effects.size())))];
}

// Scatter needs the timer to pass the wait strictly, so a frame with zero delta plays nothing even
// when both are 0. Loop also starts when they are equal, so a fresh loop starts on its first
// update whatever the delta.
void UpdateLayer(SoundLayer& layer, IAudioPlayback& playback, float dt) {
    if (layer.SoundEffects.empty()) return;
    if (layer.PlaybackMode == LayerPlaybackMode::Scatter) {
        layer._timer += dt;
        // Both start at 0, so the first unpaused update plays.
        if (!(layer._timer > layer._nextPlayTime)) return;
        // The overshoot is dropped, so one update plays at most one sound however long the frame
        // was. With a drawn wait of 2.0 and frames of 0.3, the play comes on the seventh update,
        // at 2.1.
        layer._timer = 0.0f;
        layer._nextPlayTime = Engine::Random::Range(layer.MinTimeBetweenPlays, layer.MaxTimeBetweenPlays);
        layer._currentEffect = Pick(layer.SoundEffects);
        if (layer._currentEffect != nullptr) playback.Play(SoundPlayRequest::Create2D(layer._currentEffect));
        return;
    }
    if (layer._loopHandle.IsValid()) return;
    layer._timer += dt;
    if (layer._timer < layer._nextPlayTime) return;
    layer._timer = 0.0f;
    // This wait matters only if the play below yields no valid handle. The next try then comes
    // once 0.5 has built up: with frames of 0.2, on the third update.
    layer._nextPlayTime = SoundLayer::LoopReArmInterval;
    layer._currentEffect = Pick(layer.SoundEffects);
    layer._loopHandle = layer._currentEffect != nullptr
                            ? playback.PlaySound(SoundPlayRequest::Create2D(layer._currentEffect))
                            : VoiceHandle::Invalid();
}

// Zeroed timers let the layer play again on its next update. Without this the preset asset would
// carry a stale wait or loop handle into its next use.
void ResetLayer(SoundLayer& layer) {
    layer._currentEffect = nullptr;
    layer._loopHandle = VoiceHandle::Invalid();
    layer._timer = 0.0f;
    layer._nextPlayTime = 0.0f;
}

}  // namespace

// Layers are rebuilt from scratch, so a second read doesn't double them. For the preset's own
// scalar fields the present value is the fallback, so a field that isn't authored keeps it.
void AmbientSoundPreset::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    SoundLayers.clear();
    const std::size_t count = fields.ArraySize("SoundLayers");
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("SoundLayers", i);
        SoundLayer layer;
        ReadAssets(entry, "SoundEffects", layer.SoundEffects);
        // With nulls gone, a layer whose effects all failed to load is empty and UpdateLayer skips
        // it.
        std::erase(layer.SoundEffects, nullptr);
        layer.PlaybackMode = entry.Int("PlaybackMode", 0) == 1 ? LayerPlaybackMode::Loop : LayerPlaybackMode::Scatter;
        layer.MinTimeBetweenPlays = std::max(entry.Float("MinTimeBetweenPlays", layer.MinTimeBetweenPlays), 0.0f);
        layer.MaxTimeBetweenPlays = entry.Float("MaxTimeBetweenPlays", layer.MaxTimeBetweenPlays);
        // Range needs ordered bounds. Authored 4 and 2 become 4 and 4, a fixed wait; authored -1
        // and -3 become 0 and 0, which plays on every update with a positive delta.
        if (layer.MaxTimeBetweenPlays < layer.MinTimeBetweenPlays) {
            Engine::Log::Warning("AmbientSoundPreset '" + GetName() + "': SoundLayers[" + std::to_string(i) +
                                 "].MaxTimeBetweenPlays is below MinTimeBetweenPlays; the minimum is used.");
            layer.MaxTimeBetweenPlays = layer.MinTimeBetweenPlays;
        }
        layer.StopFadeDuration = entry.Float("StopFadeDuration", layer.StopFadeDuration);
        SoundLayers.push_back(std::move(layer));
    }
    ApplyReverb = fields.Bool("ApplyReverb", ApplyReverb);
    // Clamped before the cast, so an authored 9 becomes 6 and never an enum value outside 0 to 6.
    Preset = static_cast<Engine::AudioReverbPreset>(std::clamp(fields.Int("Preset", int(Preset)), 0, 6));
    Room = fields.Int("Room", Room);
    Reverb = fields.Int("Reverb", Reverb);
    ReferenceHF = fields.Int("ReferenceHF", ReferenceHF);
    ReferenceLF = fields.Int("ReferenceLF", ReferenceLF);
    MinDistance = fields.Float("MinDistance", MinDistance);
    MaxDistance = fields.Float("MaxDistance", MaxDistance);
    SwitchMusic = fields.Bool("SwitchMusic", SwitchMusic);
    SwitchMusicSubstate = fields.Bool("SwitchMusicSubstate", SwitchMusicSubstate);
    MusicKey = fields.String("MusicKey", MusicKey);
    SubStateKey = fields.String("SubStateKey", SubStateKey);
    NewMusicFadeInDuration = fields.Float("NewMusicFadeInDuration", NewMusicFadeInDuration);
    OldMusicFadeOutDuration = fields.Float("OldMusicFadeOutDuration", OldMusicFadeOutDuration);
    SwitchAmbientSource = fields.Bool("SwitchAmbientSource", SwitchAmbientSource);
    AmbientKey = fields.String("AmbientKey", AmbientKey);
    NewAmbientFadeInDuration = fields.Float("NewAmbientFadeInDuration", NewAmbientFadeInDuration);
    OldAmbientFadeOutDuration = fields.Float("OldAmbientFadeOutDuration", OldAmbientFadeOutDuration);
    ReadAssets(fields, "TransitionInSoundEffects", TransitionInSoundEffects);
    ReadAssets(fields, "TransitionOutSoundEffects", TransitionOutSoundEffects);
}

// Both callbacks capture this, so they must be gone before the object is, even when DestroyModule
// was not called.
AmbientPresetPlayer::~AmbientPresetPlayer() { Unsubscribe(); }

void AmbientPresetPlayer::ReadFields(Engine::FieldReader& fields) {
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // Gives null without a catalogue, for an empty key or for a failed load. Each valid handle is
    // kept in _assets for as long as the raw preset pointers are in use.
    auto load = [&](const std::string& key) -> AmbientSoundPreset* {
        if (catalogue == nullptr || key.empty()) return nullptr;
        Engine::AssetHandle handle = catalogue->LoadAsset<AmbientSoundPreset>(key);
        if (!handle.IsValid()) return nullptr;
        auto* preset = handle.ResultAs<AmbientSoundPreset>();
        _assets.push_back(std::move(handle));
        return preset;
    };
    if (fields.Has("defaultPreset")) defaultPreset = load(fields.String("defaultPreset"));
    if (fields.Has("exceptionScenes")) exceptionScenes = fields.Strings("exceptionScenes");
    const std::size_t count = fields.ArraySize("scenePresetMappings");
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("scenePresetMappings", i);
        scenePresetMappings.push_back(ScenePresetMapping{entry.String("SceneName"), load(entry.String("Preset"))});
    }
}

void AmbientPresetPlayer::Init() {
    // Init is public and InitModule calls it too; the flag keeps a second call from subscribing
    // twice.
    if (_initialised) return;
    _initialised = true;
    for (const char* always : {"PersistentScene", "GameLoadingScene"})
        if (std::find(exceptionScenes.begin(), exceptionScenes.end(), always) == exceptionScenes.end())
            exceptionScenes.emplace_back(always);
    // Must be filled before the scene callback and the first apply below, since both consult it.
    _exceptions = std::unordered_set<std::string>(exceptionScenes.begin(), exceptionScenes.end());
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (runtime != nullptr)
        _sceneChanged = Engine::Subscription(runtime->ActiveSceneChanged, [this](Engine::Scene*, Engine::Scene* current) {
            // Passing false means a scene without a usable mapping keeps the preset already
            // playing. The default is considered just once, for the scene active during Init.
            if (current != nullptr) ApplyPresetForScene(current->GetName(), false);
        });
    if (IAudioCore* core = AudioCore::GetCore())
        if (IAudioMixerControl* mixer = core->MixerControl()) {
            _mixer = mixer;
            // The interface pointer can't show that the mixer is gone; this reference can, and
            // Unsubscribe checks it before calling.
            _mixerObject = dynamic_cast<Engine::Object*>(mixer);
            _volumeSubscription = mixer->SubscribeOnSoundVolumeChanged([this](float) { StopLayers(true); });
        }
    if (runtime != nullptr)
        if (Engine::Scene* active = runtime->GetActiveScene()) ApplyPresetForScene(active->GetName(), true);
}

void AmbientPresetPlayer::ApplyPresetForScene(const std::string& sceneName, bool allowDefaultIfUnset) {
    if (_exceptions.count(sceneName) != 0) return;
    for (const ScenePresetMapping& mapping : scenePresetMappings) {
        if (mapping.SceneName.empty() || !EqualsIgnoringCase(mapping.SceneName, sceneName)) continue;
        // The first entry with a matching name decides. If its preset is null, later entries of
        // the same name are not tried and the default rule below applies.
        if (mapping.Preset == nullptr) break;
        UpdatePreset(mapping.Preset);
        _initialScenePreset = mapping.Preset;
        return;
    }
    if (allowDefaultIfUnset && _currentPreset == nullptr && defaultPreset != nullptr) {
        UpdatePreset(defaultPreset);
        _initialScenePreset = defaultPreset;
    }
}

void AmbientPresetPlayer::UpdatePreset(AmbientSoundPreset* preset) {
    // Two scenes mapped to the same preset share it without a break: loops and timers run on.
    if (preset == _currentPreset) return;
    // Must precede the assignment, because StopLayers works on _currentPreset. A null preset
    // leaves silence.
    StopLayers(false);
    _currentPreset = preset;
}

void AmbientPresetPlayer::StopLayers(bool hard) {
    if (_currentPreset == nullptr) return;
    IAudioPlayback* playback = Audio::Playback();
    for (SoundLayer& layer : _currentPreset->SoundLayers) {
        // No current effect means the layer has started nothing since its last reset.
        if (layer._currentEffect == nullptr) continue;
        if (playback != nullptr) {
            if (hard) playback->StopAllSoundEffects(layer._currentEffect);
            else playback->FadeOutAndStop(layer._currentEffect, layer.StopFadeDuration);
        }
        ResetLayer(layer);
    }
}

void AmbientPresetPlayer::Update() {
    if (_currentPreset == nullptr) return;
    IAudioPlayback* playback = Audio::Playback();
    // Returning before any timer moves means that a layer's first play is delayed, not lost, while
    // there is no playback.
    if (playback == nullptr) return;
    const float dt = Engine::Time::DeltaTime();
    for (SoundLayer& layer : _currentPreset->SoundLayers) UpdateLayer(layer, *playback, dt);
}

// Can run twice, from DestroyModule and then the destructor: clearing _mixer makes the second call
// do nothing.
void AmbientPresetPlayer::Unsubscribe() {
    _sceneChanged = Engine::Subscription();
    if (_mixer != nullptr && _mixerObject.Get() != nullptr) _mixer->UnsubscribeOnSoundVolumeChanged(_volumeSubscription);
    _mixer = nullptr;
    _mixerObject.Reset();
}

void AmbientPresetPlayer::DestroyModule() {
    Unsubscribe();
    // Lets a later Init subscribe again.
    _initialised = false;
    AudioModuleBase::DestroyModule();
}

}  // namespace KorvaneAudio
