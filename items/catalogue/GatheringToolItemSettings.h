#pragma once

#include <cstdint>
#include <vector>

#include "items/GatheringDamage.h"
#include "items/GatheringToolType.h"
#include "items/ItemTypeAmountPair.h"
#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Engine {
class Template;
}

namespace Tundralis {

// The damage of a hit of one strength.
struct GatheringDamageTypeValuePair {
    GatheringDamage DamageType = GatheringDamage::Regular;
    float DamageValue = 0.0f;
};

// One level of a gathering tool family: its view, its damage per hit
// strength and what each hit spends.
class GatheringToolItemSettings : public ItemSettings {
public:
    ENGINE_CLASS(GatheringToolItemSettings, ItemSettings)
    // A strength listed twice fails the read.
    void ReadFields(const Engine::FieldReader& fields) override;

    GatheringToolType Type() const { return _type; }
    // The tool's view template; null when none is authored.
    const Engine::Template* View() const { return _view; }
    std::int32_t Level() const { return _level; }
    const std::vector<ItemTypeAmountPair>& ItemsToSpendPerHit() const { return _itemsToSpendPerHit; }

    // The value of the strength; 0, logged, when the table lacks it.
    float GetDamage(GatheringDamage damageType) const;
    // Damage of a melee hit on a combat target: the Regular value.
    virtual float GetCombatDamage() const;

    // For code that builds entries itself (tests).
    void SetLevel(std::int32_t level) { _level = level; }
    void SetType(GatheringToolType type) { _type = type; }
    // Throws std::invalid_argument for a strength listed twice.
    void SetDamage(std::vector<GatheringDamageTypeValuePair> damage);
    void SetItemsToSpendPerHit(std::vector<ItemTypeAmountPair> items) { _itemsToSpendPerHit = std::move(items); }

private:
    void RebuildDamageTable();

    GatheringToolType _type = GatheringToolType::Main;
    const Engine::Template* _view = nullptr;
    std::vector<GatheringDamageTypeValuePair> _damage;
    std::int32_t _level = 0;
    std::vector<ItemTypeAmountPair> _itemsToSpendPerHit;
    Engine::OrderedMap<GatheringDamage, float> _damageByType;
};

}  // namespace Tundralis
