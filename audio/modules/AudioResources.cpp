/*
 * Loads the game's sound table and plays its effects for clicks, hits, destruction and props.
 * AudioResources registers itself as the current provider of three static interfaces in Awake and
 * withdraws when destroyed. Its play methods take an effect from the table or load one by address,
 * then pass it to the static Sounds helpers, which build a request for the playback module. A
 * missing effect or module leads to silence, not an error.
 */
#include "audio/modules/AudioResources.h"

#include <array>

#include <nlohmann/json.hpp>

#include "audio/core/Audio.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"

namespace KorvaneAudio {

namespace {

// The scales have five, six or seven steps, so whoever walks one must use the size of the span
// that GetPitchScale returns. The arrays have static storage, which keeps that span valid after
// the call.
constexpr std::array<float, 5> MajorPentatonic{1.0f, 1.125f, 1.25f, 1.5f, 1.667f};
constexpr std::array<float, 5> MinorPentatonic{1.0f, 1.2f, 1.333f, 1.5f, 1.8f};
constexpr std::array<float, 7> Major{1.0f, 1.125f, 1.25f, 1.333f, 1.5f, 1.667f, 1.875f};
constexpr std::array<float, 7> NaturalMinor{1.0f, 1.125f, 1.2f, 1.333f, 1.5f, 1.6f, 1.778f};
constexpr std::array<float, 6> WholeTone{1.0f, 1.122f, 1.26f, 1.414f, 1.587f, 1.782f};

// The named fields of the table, in one list so reading and the key-less
// lookups stay in step.
#define KORVANE_SOUNDS_FIELDS(X)                                                                                   \
    X(Click) X(HitDebris) X(HitBase) X(HitLowLVL) X(Destroy) X(CollectItem) X(Claim) X(NotificationShow)          \
        X(NotificationHide) X(TaskComplete) X(Purchase) X(PurchaseError) X(EquipmentEquip) X(EquipmentUnEquip)    \
            X(CpUp) X(CpDown) X(ShopChestOpen) X(ItemStartFlight) X(ClaimDaily) X(ExpGoalDone) X(UpgradeParticles) \
                X(SwingTool) X(HeadshotAddon) X(ThermoSuitOn) X(ThermoSuitOff) X(EquipUpgradeFail) X(PerkUnlocked) \
                    X(DefaultSpawn) X(DefaultCount)

}  // namespace

void Sounds::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
// The member's name doubles as its field key: Click expands to ReadAsset(fields, "Click", Click).
// Renaming a member in the list therefore also changes the key that is read from the data.
#define KORVANE_READ_SOUND(name) ReadAsset(fields, #name, name);
    KORVANE_SOUNDS_FIELDS(KORVANE_READ_SOUND)
#undef KORVANE_READ_SOUND
    // {"key": "effect address", ...}
    if (const nlohmann::json* raw = fields.Raw("soundDictionary")) {
        if (!raw->is_object()) fields.Fail("soundDictionary", "expected an object of keys to sound effect addresses");
        const Engine::FieldReader dictionary = fields.Child("soundDictionary");
        for (const auto& entry : raw->items()) {
            SoundEffect* effect = nullptr;
            ReadAsset(dictionary, entry.key(), effect);
            // The entry is stored even if the effect is null; TryGetSound treats such a key like
            // one that is absent. A key already in the dictionary is overwritten.
            soundDictionary[entry.key()] = effect;
        }
    }
}

bool Sounds::TryGetSound(std::string_view key, SoundEffect*& effect) const {
    // Cleared first, so each false return leaves null in effect and not a pointer from an earlier
    // lookup.
    effect = nullptr;
    if (key.empty()) return false;
    const auto found = soundDictionary.find(std::string(key));
    if (found == soundDictionary.end() || found->second == nullptr) return false;
    effect = found->second;
    return true;
}

SoundEffect* Sounds::Sound(std::string_view key) const {
    SoundEffect* effect = nullptr;
    TryGetSound(key, effect);
    return effect;
}

void Sounds::Play2D(std::string_view soundName, SoundContext context) const {
    if (SoundEffect* effect = Sound(soundName)) Play2D(effect, std::move(context));
}

void Sounds::Play3D(std::string_view soundName, Engine::Transform* transform) const {
    if (SoundEffect* effect = Sound(soundName)) Play3D(effect, transform);
}

void Sounds::Play2D(SoundEffect* effect, SoundContext context) {
    // A null effect is accepted and ends the call, so callers can pass a table field or lookup
    // result without testing it.
    IAudioPlayback* playback = effect != nullptr ? Audio::Playback() : nullptr;
    if (playback == nullptr) return;
    playback->Play(SoundPlayRequest::Create2D(effect).WithContext(std::move(context)));
}

void Sounds::Play3D(SoundEffect* effect, Engine::Transform* transform) {
    // Beyond the effect, a positioned sound needs a transform; without one nothing is played, and
    // there is no fall back to 2D.
    IAudioPlayback* playback = effect != nullptr && transform != nullptr ? Audio::Playback() : nullptr;
    if (playback == nullptr) return;
    playback->Play(SoundPlayRequest::Create3D(effect, transform));
}

// Covers an object that is freed without OnDestroy having run, which would leave the static slots
// pointing at freed memory. After OnDestroy the comparisons fail and nothing happens.
AudioResources::~AudioResources() {
    if (IUiClickSound::Current() == this) IUiClickSound::SetCurrent(nullptr);
    if (IDestructibleSounds::Current() == this) IDestructibleSounds::SetCurrent(nullptr);
    if (IPropSounds::Current() == this) IPropSounds::SetCurrent(nullptr);
}

void AudioResources::ReadFields(Engine::FieldReader& fields) {
    const std::string address = fields.String("sounds");
    if (address.empty()) return;
    if (Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent()) {
        _soundsHandle = catalogue->LoadAsset<Sounds>(address);
        // An empty address or a failed load leaves sounds as it was, which is why the play methods
        // test it for null.
        if (_soundsHandle.IsValid()) sounds = _soundsHandle.ResultAs<Sounds>();
    }
}

void AudioResources::Awake() {
    // The last instance to wake takes over all three slots from an earlier one.
    IUiClickSound::SetCurrent(this);
    IDestructibleSounds::SetCurrent(this);
    IPropSounds::SetCurrent(this);
}

void AudioResources::OnDestroy() {
    // Each slot is compared first, so that destroying an older instance does not unhook a newer
    // one that has taken its place.
    if (IUiClickSound::Current() == this) IUiClickSound::SetCurrent(nullptr);
    if (IDestructibleSounds::Current() == this) IDestructibleSounds::SetCurrent(nullptr);
    if (IPropSounds::Current() == this) IPropSounds::SetCurrent(nullptr);
}

std::span<const float> AudioResources::GetPitchScale(ScaleId scale) const {
    switch (scale) {
        case ScaleId::MinorPentatonic: return MinorPentatonic;
        case ScaleId::Major: return Major;
        case ScaleId::NaturalMinor: return NaturalMinor;
        case ScaleId::WholeTone: return WholeTone;
        // Serves the major pentatonic scale as well as any value without a case of its own, so the
        // returned span is never empty.
        default: return MajorPentatonic;
    }
}

SoundEffect* AudioResources::AddressedSound(std::string_view address) {
    if (address.empty()) return nullptr;
    const std::string key(address);
    // An address is tried only once per instance: the entry is made before the load, so later
    // calls return from here whatever that load gave.
    if (const auto found = _addressedSounds.find(key); found != _addressedSounds.end()) return found->second.effect;
    LoadedAddressedSound& loaded = _addressedSounds[key];
    if (Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent()) {
        // The handle is stored beside the effect, so both stay in the map together for later
        // plays.
        loaded.handle = catalogue->LoadAsset<SoundEffect>(key);
        if (loaded.handle.IsValid()) loaded.effect = loaded.handle.ResultAs<SoundEffect>();
    }
    return loaded.effect;
}

void AudioResources::PlayHit(Engine::Transform& at, std::string_view damageSound, bool playBaseHit) {
    // The damage sound comes from its own address and not from the table, so it can play even when
    // no table was loaded.
    Sounds::Play3D(AddressedSound(damageSound), &at);
    if (sounds == nullptr) return;
    Sounds::Play3D(sounds->HitDebris, &at);
    // Unlike the two sounds above, the base hit is played in 2D and ignores the position.
    if (playBaseHit) Sounds::Play2D(sounds->HitBase, SoundContext());
}

void AudioResources::PlayDestroy(Engine::Transform& at) {
    if (sounds != nullptr) Sounds::Play3D(sounds->Destroy, &at);
}

void AudioResources::PlayAt(Engine::Transform& at, std::string_view address) { Sounds::Play3D(AddressedSound(address), &at); }

void AudioResources::PlayClick(const Engine::Object& context) {
    // The click is tested here as well as in Play2D, so no context is built from the object when
    // there is nothing to play.
    if (sounds != nullptr && sounds->Click != nullptr) Sounds::Play2D(sounds->Click, SoundContext::Of(context));
}

}  // namespace KorvaneAudio
