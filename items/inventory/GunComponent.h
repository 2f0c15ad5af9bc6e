/*
 * Keeps one gun component's own state, a GUID, a level and a power level, and reads its slot from
 * the settings at each call. The settings are held by reference, so the record has to outlive the
 * component. The GUID has no setter, which lets GunComponentsHolder use it as a key. Raising a
 * level marks nothing dirty; the caller does that on the holder.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/Item.h"
#include "items/catalogue/GunComponentSettings.h"
#include "items/inventory/IGunComponent.h"

namespace Tundralis {

// A gun component; the settings record is shared, never owned.
class GunComponent : public Item, public IGunComponent {
public:
    GunComponent(std::string guid, const GunComponentSettings& gunComponentSettings, std::int32_t level,
                 std::int32_t powerLevel, bool isNew)
        : Item(gunComponentSettings, 1, 1, false, isNew),
          _guid(std::move(guid)),
          _level(level),
          _powerLevel(powerLevel),
          _gunComponentSettings(gunComponentSettings) {}

    const std::string& Guid() const override { return _guid; }
    std::int32_t Level() const override { return _level; }
    std::int32_t PowerLevel() const override { return _powerLevel; }
    GunComponentSlot Slot() const override { return _gunComponentSettings.GunComponentSlot(); }
    void IncreaseLevel() override { ++_level; }
    void IncreasePowerLevel(std::int32_t powerGain) override { _powerLevel += powerGain; }

private:
    std::string _guid;
    std::int32_t _level;
    std::int32_t _powerLevel;
    const GunComponentSettings& _gunComponentSettings;
};

}  // namespace Tundralis
