/*
 * Picks the ambience for the place its object stands in. On a game-time interval, Update takes the
 * nearest overlapping collider, reads the area tag beside it and turns the tag's type into a
 * preset through the authored table. Apply then pushes that preset to reverb, music and ambience,
 * and the preset player is told of it. Without a tagged area, or without a preset for it, the
 * baseline comes back. The current preset and area type record what is in force, and the checks
 * compare against them before applying anything. The area tag and the table are read here too.
 */
#include "audio/scene/DynamicAmbienceProcessor.h"

#include "audio/core/Audio.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/playback/SoundEffect.h"
#include "audio/scene/AmbientAreaId.h"
#include "audio/scene/AmbientAreaSoundData.h"
#include "audio/scene/AmbientSoundPreset.h"
#include "audio/scene/IAmbienceSourcePlayer.h"
#include "audio/scene/IAmbientPresetPlayer.h"
#include "audio/scene/TriggerType.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioReverbZone.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace KorvaneAudio {

void AmbientAreaId::ReadFields(Engine::FieldReader& fields) {
    const std::string address = fields.String("AmbientAreaType");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // With no address or no catalogue, AmbientAreaType stays as it was.
    if (address.empty() || catalogue == nullptr) return;
    _typeHandle = catalogue->LoadAsset<TriggerType>(address);
    if (_typeHandle.IsValid()) AmbientAreaType = _typeHandle.ResultAs<TriggerType>();
}

void AmbientAreaSoundData::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Cleared first, so that reading the fields a second time does not double the entries.
    AmbientSounds.clear();
    const std::size_t count = fields.ArraySize("AmbientSounds");
    for (std::size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("AmbientSounds", i);
        AmbientAreaSound sound;
        ReadAsset(entry, "AreaType", sound.AreaType);
        ReadAsset(entry, "SoundPreset", sound.SoundPreset);
        AmbientSounds.push_back(sound);
    }
}

// The first entry with the same id wins, so a later duplicate is never reached. True means only
// that an entry matched: its preset may still be null, which is why SetAreaType tests both.
bool AmbientAreaSoundData::TryGetAmbPreset(const TriggerType* areaType, AmbientSoundPreset*& preset) const {
    preset = nullptr;
    if (areaType == nullptr) return false;
    for (const AmbientAreaSound& entry : AmbientSounds)
        if (entry.AreaType != nullptr && entry.AreaType->Id() == areaType->Id()) {
            preset = entry.SoundPreset;
            return true;
        }
    return false;
}

void DynamicAmbienceProcessor::ReadFields(Engine::FieldReader& fields) {
    reverbEnabled = fields.Bool("reverbEnabled", reverbEnabled);
    areaLayerMask = fields.Int("areaLayerMask", areaLayerMask);
    checkInterval = fields.Float("checkInterval", checkInterval);
    // Only a 1 selects the capsule; other numbers become the sphere.
    overlapShape = fields.Int("overlapShape", int(overlapShape)) == 1 ? OverlapShape::Capsule : OverlapShape::Sphere;
    // Sizes are held above zero: an authored 0 or -2 is read as 0.001.
    overlapRadius = std::max(fields.Float("overlapRadius", overlapRadius), 0.001f);
    capsuleHeight = std::max(fields.Float("capsuleHeight", capsuleHeight), 0.001f);
    const std::string address = fields.String("ambientAreaSoundData");
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // The table comes last because this returns early; a field read below it would be skipped
    // whenever no table is authored.
    if (address.empty() || catalogue == nullptr) return;
    _dataHandle = catalogue->LoadAsset<AmbientAreaSoundData>(address);
    if (_dataHandle.IsValid()) ambientAreaSoundData = _dataHandle.ResultAs<AmbientAreaSoundData>();
}

// The scene's initial preset goes before the player's default. Without a preset player the preset
// remembered by OnEnable stands in, which is still null during the first OnEnable.
AmbientSoundPreset* DynamicAmbienceProcessor::SceneBaseline() const {
    IAmbientPresetPlayer* presets = Audio::AmbientPresetPlayer();
    if (presets == nullptr) return _initialPreset;
    AmbientSoundPreset* initial = presets->InitialScenePreset();
    return initial != nullptr ? initial : presets->DefaultPreset();
}

// Worked out anew for each use, so an override set or cleared on the preset player is picked up by
// the next check outside the areas, with no notice to this class. The order is the override, the
// preset remembered by OnEnable, then a fresh scene lookup in case OnEnable found none.
AmbientSoundPreset* DynamicAmbienceProcessor::Baseline() const {
    if (IAmbientPresetPlayer* presets = Audio::AmbientPresetPlayer())
        if (AmbientSoundPreset* override = presets->BaselineOverride()) return override;
    return _initialPreset != nullptr ? _initialPreset : SceneBaseline();
}

bool DynamicAmbienceProcessor::Frozen() const {
    const IAudioMixerControl* mixer = Audio::MixerControl();
    return mixer != nullptr && (mixer->MixerInCinematicState() || mixer->MixerInLoadingState());
}

// Takes the scene's baseline as current but applies only its reverb; music, ambience and
// transition sounds are not started here. As the current preset then equals the baseline, a first
// check outside the areas changes nothing unless an override is set.
void DynamicAmbienceProcessor::OnEnable() {
    _capsuleScratch.reserve(32);
    _initialPreset = SceneBaseline();
    _currentAmbPreset = _initialPreset;
    if (reverbEnabled) {
        EnsureZone();
        ApplyReverb(_currentAmbPreset);
    }
}

void DynamicAmbienceProcessor::Update() {
    if (Engine::Time::ScaledTime() < _nextCheckTime) return;
    CheckArea();
    // Counted from now and not from the time that was due, so a long frame leads to one check
    // instead of a burst: due at 1.0 but run at 1.8 with an interval of 0.5, the next is due at
    // 2.3.
    _nextCheckTime = Engine::Time::ScaledTime() + checkInterval;
}

void DynamicAmbienceProcessor::CheckArea() {
    // While frozen, the ambience in force stays, and entering or leaving an area is noticed only
    // by the first check afterwards.
    if (Frozen()) return;
    const glm::vec3 position = GetTransform()->GetPosition();
    const int count = OverlapDetector::Overlap(overlapShape, position, overlapRadius, capsuleHeight, areaLayerMask,
                                               _colliders, _capsuleScratch);
    // Only the nearest collider decides. If it carries no area tag, the baseline returns even when
    // a tagged one overlaps farther away.
    Engine::Collider* nearest = OverlapDetector::Nearest(position, _colliders, count);
    if (nearest == nullptr) {
        RevertIfNeeded();
        return;
    }
    CachedTag* cached = _tags.Find(nearest);
    // The map is keyed by address, which a new collider can reuse once the old one is gone. A hit
    // therefore counts only while its stored reference still yields this collider; otherwise the
    // tag is looked up afresh.
    if (cached == nullptr || cached->collider.Get() != nearest) {
        CachedTag& entry = _tags[nearest];
        entry.collider = nearest;
        // A missing tag is stored as well, so an untagged collider is not searched at every check;
        // a tag added to it later goes unnoticed while the entry holds.
        entry.tag = nearest->GetComponent<AmbientAreaId>();
        cached = &entry;
    }
    const AmbientAreaId* tag = cached->tag.Get();
    if (tag != nullptr) SetAreaType(tag->AmbientAreaType);
    else RevertIfNeeded();
}

void DynamicAmbienceProcessor::SetAreaType(const TriggerType* type) {
    // Standing in an area that has a preset must not restart its music and transition sounds at
    // each check. Colliders whose types match count as one area, so walking between them restarts
    // nothing either.
    if (Frozen() || TriggerType::Same(type, _currentAmbientAreaType)) return;
    _currentAmbientAreaType = type;
    AmbientSoundPreset* preset = nullptr;
    if (ambientAreaSoundData != nullptr && ambientAreaSoundData->TryGetAmbPreset(type, preset) && preset != nullptr) {
        // Saved before it is overwritten, since Apply needs the old preset for its transition-out
        // sounds.
        AmbientSoundPreset* previous = _currentAmbPreset;
        _currentAmbPreset = preset;
        Apply(preset, previous);
    } else {
        RevertTo(Baseline());
    }
    if (_currentAmbPreset != nullptr)
        if (IAmbientPresetPlayer* presets = Audio::AmbientPresetPlayer()) presets->UpdatePreset(_currentAmbPreset);
}

// The comparison lets this run at every check outside the areas while the baseline is applied only
// when it differs, for instance after an override appears.
void DynamicAmbienceProcessor::RevertIfNeeded() {
    AmbientSoundPreset* baseline = Baseline();
    if (_currentAmbPreset != baseline) RevertTo(baseline);
}

void DynamicAmbienceProcessor::RevertTo(AmbientSoundPreset* preset) {
    // With no baseline at all, the present ambience and area type stay as they are.
    if (preset == nullptr) return;
    // Forgetting the area makes entering it again count as a change.
    _currentAmbientAreaType = nullptr;
    AmbientSoundPreset* previous = _currentAmbPreset;
    _currentAmbPreset = preset;
    Apply(preset, previous);
    if (IAmbientPresetPlayer* presets = Audio::AmbientPresetPlayer()) presets->UpdatePreset(preset);
}

// The preset must not be null, which both callers make sure of; previous may be null.
void DynamicAmbienceProcessor::Apply(AmbientSoundPreset* preset, AmbientSoundPreset* previous) {
    // The transition sounds belong to this branch, so with reverb off neither set plays.
    if (reverbEnabled) {
        EnsureZone();
        ApplyReverb(preset);
        for (SoundEffect* effect : preset->TransitionInSoundEffects)
            if (effect != nullptr) effect->Play3D(GetTransform());
        if (previous != nullptr)
            for (SoundEffect* effect : previous->TransitionOutSoundEffects)
                if (effect != nullptr) effect->Play3D(GetTransform());
    }
    if (preset->SwitchMusic)
        if (IMusicPlayer* music = Audio::MusicPlayer()) {
            music->ApplyMusic(preset->MusicKey, preset->OldMusicFadeOutDuration, preset->NewMusicFadeInDuration, 0.1f,
                              true);
            // The substate is requested after its music and under the same MusicKey; its flag has
            // no effect when SwitchMusic is false.
            if (preset->SwitchMusicSubstate)
                music->ApplyMusicSubState(preset->MusicKey, preset->SubStateKey, preset->NewMusicFadeInDuration, 0.5f,
                                          true);
        }
    if (preset->SwitchAmbientSource)
        if (IAmbienceSourcePlayer* ambience = Audio::AmbienceSourcePlayer())
            ambience->ApplyAmbience(preset->AmbientKey, preset->OldAmbientFadeOutDuration,
                                    preset->NewAmbientFadeInDuration, 0.1f);
}

// Prefers the cached zone, then one already on the object, and adds one only as a last resort.
// Callers ask for it only with reverb on, so a processor without reverb adds no zone.
Engine::AudioReverbZone* DynamicAmbienceProcessor::EnsureZone() {
    if (Engine::AudioReverbZone* zone = _reverbZone.Get()) return zone;
    Engine::GameObject* object = GetGameObject();
    if (object == nullptr) return nullptr;
    Engine::AudioReverbZone* zone = object->GetComponent<Engine::AudioReverbZone>();
    if (zone == nullptr) zone = object->AddComponent<Engine::AudioReverbZone>();
    _reverbZone = zone;
    return zone;
}

void DynamicAmbienceProcessor::ApplyReverb(AmbientSoundPreset* preset) {
    Engine::AudioReverbZone* zone = _reverbZone.Get();
    if (zone == nullptr) return;
    const bool on = reverbEnabled && preset != nullptr && preset->ApplyReverb;
    zone->SetEnabled(on);
    // A zone being switched off keeps its old values; the next preset with reverb overwrites them.
    if (!on) return;
    zone->SetReverbPreset(preset->Preset);
    zone->SetRoom(preset->Room);
    zone->SetReverb(preset->Reverb);
    zone->SetMinDistance(preset->MinDistance);
    zone->SetMaxDistance(preset->MaxDistance);
    zone->SetReverbPreset(Engine::AudioReverbPreset::User);
    zone->SetHFReference(float(preset->ReferenceHF));
    zone->SetLFReference(float(preset->ReferenceLF));
}

// An existing zone follows at once. Without one only the flag changes, and the next Apply creates
// the zone.
void DynamicAmbienceProcessor::SetReverbEnabled(bool enabled) {
    reverbEnabled = enabled;
    if (_reverbZone.Get() != nullptr) ApplyReverb(_currentAmbPreset);
}

}  // namespace KorvaneAudio
