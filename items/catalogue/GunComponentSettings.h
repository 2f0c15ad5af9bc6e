#pragma once

#include <cstdint>

#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/inventory/GunComponentSlot.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A swappable gun part: its slot and the level a new one starts at.
class GunComponentSettings : public EquipmentComponentSettings {
public:
    ENGINE_CLASS(GunComponentSettings, EquipmentComponentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t StartingLevel() const { return _startingLevel; }
    Tundralis::GunComponentSlot GunComponentSlot() const { return _gunComponentSlot; }

private:
    std::int32_t _startingLevel = 0;
    Tundralis::GunComponentSlot _gunComponentSlot = Tundralis::GunComponentSlot::None;
};

}  // namespace Tundralis
