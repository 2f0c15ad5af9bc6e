/*
 * Declares the table of common sound effects, reachable through named pointers or a dictionary
 * keyed by string. The by-name play methods work on a table's dictionary, while the static ones
 * take an effect directly and need no table. The named pointers and the dictionary are separate
 * storage, so filling one does not fill the other.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "audio/playback/SoundContext.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

class SoundEffect;

// The keys of the sound dictionary that code names.
struct SoundEventKeys {
    // Has to match the dictionary key exactly, including case.
    static constexpr std::string_view EquipUpgradeFail = "EquipUpgradeFail";
    static constexpr std::string_view PerkUnlocked = "PerkUnlocked";
};

// The game's table of common sounds: named effects and a dictionary by key.
// Playing something missing (no effect, no playback module) plays nothing.
class Sounds : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(Sounds, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    using Dictionary = std::unordered_map<std::string, SoundEffect*>;
    // A reference to the live dictionary, which shows later SetSound changes and may hold null
    // effects.
    const Dictionary& GetSoundDictionary() const { return soundDictionary; }
    // Replaces the effect of an existing key; a null effect leaves the key present.
    void SetSound(std::string key, SoundEffect* effect) { soundDictionary[std::move(key)] = effect; }

    // False for an empty key, an absent one or one without an effect.
    bool TryGetSound(std::string_view key, SoundEffect*& effect) const;
    SoundEffect* Sound(std::string_view key) const;
    void Play2D(std::string_view soundName, SoundContext context = {}) const;
    void Play3D(std::string_view soundName, Engine::Transform* transform) const;
    static void Play2D(SoundEffect* effect, SoundContext context = {});
    static void Play3D(SoundEffect* effect, Engine::Transform* transform);

    // Null until assigned, like the pointers below.
    SoundEffect* Click = nullptr;
    SoundEffect* HitDebris = nullptr;
    SoundEffect* HitBase = nullptr;
    SoundEffect* HitLowLVL = nullptr;
    SoundEffect* Destroy = nullptr;
    SoundEffect* CollectItem = nullptr;
    SoundEffect* Claim = nullptr;
    SoundEffect* NotificationShow = nullptr;
    SoundEffect* NotificationHide = nullptr;
    SoundEffect* TaskComplete = nullptr;
    SoundEffect* Purchase = nullptr;
    SoundEffect* PurchaseError = nullptr;
    SoundEffect* EquipmentEquip = nullptr;
    SoundEffect* EquipmentUnEquip = nullptr;
    SoundEffect* CpUp = nullptr;
    SoundEffect* CpDown = nullptr;
    SoundEffect* ShopChestOpen = nullptr;
    SoundEffect* ItemStartFlight = nullptr;
    SoundEffect* ClaimDaily = nullptr;
    SoundEffect* ExpGoalDone = nullptr;
    SoundEffect* UpgradeParticles = nullptr;
    SoundEffect* SwingTool = nullptr;
    SoundEffect* HeadshotAddon = nullptr;
    SoundEffect* ThermoSuitOn = nullptr;
    SoundEffect* ThermoSuitOff = nullptr;
    // Separate from the dictionary entry of the same name; SetSound does not change it.
    SoundEffect* EquipUpgradeFail = nullptr;
    SoundEffect* PerkUnlocked = nullptr;
    // FlyingCurrencySounds takes its fallbacks from its own FlyingCurrencyData, not from these
    // two.
    SoundEffect* DefaultSpawn = nullptr;
    SoundEffect* DefaultCount = nullptr;

private:
    // The default hash accepts only std::string, so a string_view has to be converted before a
    // lookup.
    Dictionary soundDictionary;
};

}  // namespace KorvaneAudio
