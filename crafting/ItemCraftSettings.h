/*
 * Describes craft recipes as a class hierarchy that serves both narrow read interfaces and code
 * that needs the full recipe. ItemCraftSettings keeps what all recipes share, and subclasses add
 * the values their own kind needs. An object is filled either through constructors and setters or
 * by the virtual ReadFields, which reaches the override of the actual type even through a base
 * reference. Values that a constructor doesn't take keep their member initialisers until something
 * sets them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftRequirements.h"
#include "crafting/EquipmentCraftType.h"
#include "crafting/IItemCraftSettings.h"
#include "crafting/IUpgradableItemCraftSettings.h"
#include "crafting/StoreProductName.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One recipe: product, workshop, duration of one unit and the requirements per unit.
// The subclasses are chosen by "$type" in the mixed lists of the craft settings.
class ItemCraftSettings : public IItemCraftSettings {
public:
    // Declared explicitly because the constructor below would otherwise suppress it; a recipe made
    // this way stays at Undefined and None until ReadFields runs.
    ItemCraftSettings() = default;
    ItemCraftSettings(Tundralis::ItemId item, Tundralis::WorkshopId workshop, float duration,
                      std::vector<ItemCraftRequirement> requirements)
        : _itemId(item), _workshopId(workshop), _duration(duration), _requirements(std::move(requirements)) {}
    ~ItemCraftSettings() override = default;

    Tundralis::ItemId ItemId() const { return _itemId; }
    Tundralis::WorkshopId WorkshopId() const { return _workshopId; }
    float Duration() const { return _duration; }
    const CraftRequirements& Requirements() const { return _requirements; }
    CraftRequirements& Requirements() { return _requirements; }

    // The authored fields; a name or number outside its enum fails naming the field.
    virtual void ReadFields(const Engine::FieldReader& fields);

    Tundralis::ItemId Product() const override { return _itemId; }
    Tundralis::WorkshopId Workshop() const override { return _workshopId; }
    // Refers to the recipe's own list, so don't hold it past the recipe's life or across
    // ReadFields, which assigns the requirements anew.
    const std::vector<ItemCraftRequirement>& Items() const override { return _requirements.AllItems(); }
    bool IsBigCrafterCraft() const override { return false; }

private:
    // The type is written with its namespace because the plain name finds the accessor ItemId()
    // inside this class.
    Tundralis::ItemId _itemId = Tundralis::ItemId::Undefined;
    Tundralis::WorkshopId _workshopId = Tundralis::WorkshopId::None;
    float _duration = 0.0f;
    CraftRequirements _requirements;
};

// A big crafter's recipe: one craft yields a batch; the duration is the batch's.
class BigCrafterItemCraftSettings : public ItemCraftSettings {
public:
    using ItemCraftSettings::ItemCraftSettings;
    BigCrafterItemCraftSettings() = default;
    BigCrafterItemCraftSettings(Tundralis::ItemId item, Tundralis::WorkshopId workshop, float duration,
                                std::vector<ItemCraftRequirement> requirements, int amount)
        : ItemCraftSettings(item, workshop, duration, std::move(requirements)), _itemAmountToCraft(amount) {}

    int ItemAmountToCraft() const { return _itemAmountToCraft; }
    void ReadFields(const Engine::FieldReader& fields) override;
    bool IsBigCrafterCraft() const override { return true; }

private:
    // Stays 0 when the inherited four-argument constructor is used; the five-argument one sets it.
    // With a duration of 60 and an amount of 5, the 60 covers all five items.
    int _itemAmountToCraft = 0;
};

// An equipment recipe that carries a craft type. The type is data and doesn't follow from the C++
// class: a WeaponUpgradeCraftSettings made in code reports Default until SetCraftType or
// ReadFields changes it.
class EquipmentItemCraftSettings : public ItemCraftSettings {
public:
    using ItemCraftSettings::ItemCraftSettings;

    EquipmentCraftType CraftType() const { return _craftType; }
    void SetCraftType(EquipmentCraftType type) { _craftType = type; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    EquipmentCraftType _craftType = EquipmentCraftType::Default;
};

// Adds no state or behaviour; it gives plain equipment a type of its own, and reading goes through
// EquipmentItemCraftSettings::ReadFields.
class DefaultEquipmentCraftSettings : public EquipmentItemCraftSettings {
public:
    using EquipmentItemCraftSettings::EquipmentItemCraftSettings;
};

// Equipment tied to a store product, with the bonus items its offer shows.
class SpecialEquipmentCraftSettings : public EquipmentItemCraftSettings {
public:
    using EquipmentItemCraftSettings::EquipmentItemCraftSettings;

    Tundralis::StoreProductName StoreProductName() const { return _storeProductName; }
    const std::vector<ItemTypeAmountPair>& BonusItems() const { return _bonusItems; }
    void ReadFields(const Engine::FieldReader& fields) override;
    // For settings made in code.
    void SetStoreProductName(Tundralis::StoreProductName product) { _storeProductName = product; }
    // Replaces the whole list, and a later ReadFields replaces it again.
    void SetBonusItems(std::vector<ItemTypeAmountPair> items) { _bonusItems = std::move(items); }

private:
    Tundralis::StoreProductName _storeProductName{};
    std::vector<ItemTypeAmountPair> _bonusItems;
};

class WeaponUpgradeCraftSettings : public EquipmentItemCraftSettings {
public:
    using EquipmentItemCraftSettings::EquipmentItemCraftSettings;

    int WeaponPowerGain() const { return _weaponPowerGain; }
    // Not an override: this class doesn't implement IUpgradableItemCraftSettings, so code holding
    // that interface can't reach a weapon upgrade's flag.
    bool IsMaxedOut() const { return _isMaxedOut; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    int _weaponPowerGain = 10;
    bool _isMaxedOut = false;
};

class SniperUpgradeCraftSettings : public EquipmentItemCraftSettings {
public:
    using EquipmentItemCraftSettings::EquipmentItemCraftSettings;

    int SniperLevelGain() const { return _sniperLevelGain; }
    bool IsMaxedOut() const { return _isMaxedOut; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    int _sniperLevelGain = 1;
    bool _isMaxedOut = false;
};

// An item whose level rises on claim (the thermo suit).
class UpgradableItemCraftSettings : public ItemCraftSettings, public IUpgradableItemCraftSettings {
public:
    using ItemCraftSettings::ItemCraftSettings;

    bool IsMaxedOut() const override { return _isMaxedOut; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    bool _isMaxedOut = false;
};

// A base-level upgrade: the stat level its modificator gains.
class GlobalStatModificatorItemCraftSettings : public UpgradableItemCraftSettings {
public:
    using UpgradableItemCraftSettings::UpgradableItemCraftSettings;

    int StatGain() const { return _statGain; }
    // Runs three steps from the base down: the shared recipe fields, the maxed-out flag, then the
    // stat gain.
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    int _statGain = 0;
};

}  // namespace Tundralis
