#pragma once

#include <cstdint>

#include "items/catalogue/EquipmentSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The sniper rifle; what the equipment reads of it.
class SniperRifleSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(SniperRifleSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t StartingLevel() const { return _startingLevel; }
    std::int32_t StartingSniperLevel() const { return _startingSniperLevel; }

private:
    std::int32_t _startingLevel = 0;
    std::int32_t _startingSniperLevel = 0;
};

}  // namespace Tundralis
