#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/assets/AssetReference.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/ProgressableAbilitySettings.h"
#include "upgrades/ProgressableCategory.h"
#include "upgrades/ProgressableComponentType.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

class NpcSettings;

// The upgrade that leads to one level: its time and its items.
struct ProgressableUpgradeSettings {
    int _level = 0;  // informational: entry i leads to level i + 2
    float _duration = 0.0f;
    std::vector<ItemTypeAmountPair> _requiredItems;
};

// The component a slot shows from an unlock level on.
struct ProgressableComponentData {
    int _unlockLevel = 0;
    Engine::AssetReference _componentReference;
};

// One visual slot's components, in ascending unlock level.
class ProgressableComponentSlotSettings {
public:
    ProgressableComponentType _componentType = ProgressableComponentType::SideCargo;
    std::vector<ProgressableComponentData> _progress;

    ProgressableComponentType ComponentType() const { return _componentType; }
    // The last entry whose unlock level is at or below `level` (walking in list order); null before the first.
    const ProgressableComponentData* GetComponentForLevel(int level) const;
    // The entry unlocking exactly at `level`; null when none.
    const ProgressableComponentData* GetComponentAtLevel(int level) const;
    void AfterLoad();

private:
    std::map<int, const ProgressableComponentData*> _progressDict;
};

// The designer data of one progressable; the kinds below add their own.
class ProgressableSettings {
public:
    virtual ~ProgressableSettings() = default;

    ProgressableCategory _category = ProgressableCategory::None;
    ProgressableId _id{};
    std::string _title;
    std::string _icon;
    std::vector<ProgressableComponentSlotSettings> _slots;
    std::vector<ProgressableUpgradeSettings> _upgrades;

    ProgressableId Id() const { return _id; }
    ProgressableCategory Category() const { return _category; }
    const std::string& Title() const { return _title; }
    virtual std::string Icon() const { return _icon; }
    virtual std::string IconForProgressableUpgradeView() const { return Icon(); }
    const std::vector<ProgressableComponentSlotSettings>& Slots() const { return _slots; }

    // Number of upgrades + 1.
    int MaxLevel() const { return static_cast<int>(_upgrades.size()) + 1; }
    // The upgrade that leads to `level`: null at or below 1 and past MaxLevel.
    const ProgressableUpgradeSettings* GetUpgradeForLevel(int level) const;
    const ProgressableComponentSlotSettings* GetComponents(ProgressableComponentType type) const;

    // Reads the common fields, then the kind's own.
    virtual void ReadFields(const Engine::FieldReader& fields);
    // Numbers the entries and builds the maps.
    virtual void AfterLoad();

private:
    std::map<ProgressableComponentType, const ProgressableComponentSlotSettings*> _componentsDict;
};

class SimpleProgressableSettings : public ProgressableSettings {};

// A survivor's levels, shown with the NPC's name and pictures.
class NPCProgressableSettings : public ProgressableSettings {
public:
    std::string Icon() const override;
    std::string IconForProgressableUpgradeView() const override;
    std::string NpcProgressableName() const;
    // The asset is read by the settings asset that holds the list (`_npcSettings`).
    void SetNpcSettings(const NpcSettings* npc) { _npcSettings = npc; }

private:
    const NpcSettings* _npcSettings = nullptr;
};

// A progressable whose levels unlock abilities: entry i for level i + 1.
class ProgressableSettingsWithAbilities : public ProgressableSettings {
public:
    std::vector<ProgressableAbilitySettings> _abilities;

    const std::vector<ProgressableAbilitySettings>& Abilities() const { return _abilities; }
    // The unlocks of entries 1 to `level`, in entry and array order.
    std::vector<const IProgressableAbilityUnlock*> GetAbilitiesForLevel(int level) const;
    bool IsAbilityUnlocked(const IProgressableAbilityUnlock* unlock, int level) const;
    // Only entry `level` - 1: its one unlock of the type; of several, the
    // modify action with the highest modifier (first on a tie), else null.
    const IProgressableAbilityUnlock* GetAbilityUnlock(ProgressableAbilityUnlockType type, int level) const;

    void ReadFields(const Engine::FieldReader& fields) override;
    void AfterLoad() override;
};

// The companion's bed: abilities plus the companion's icon.
class CompanionProgressableSettings : public ProgressableSettingsWithAbilities {
public:
    std::string _companionTypeIcon;
    std::string Icon() const override { return _companionTypeIcon; }
    void ReadFields(const Engine::FieldReader& fields) override;
};

}  // namespace Tundralis
