/*
 * Adds a skin id and an extra gem reward to the equipment fields, filled by ReadFields and then
 * only read.
 */
#pragma once

#include <cstdint>

#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/SkinId.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A breed of the companion dog.
class DogSkinSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(DogSkinSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    SkinId SkindId() const { return _skindId; }
    std::int32_t AdditionalGemsReward() const { return _additionalGemsReward; }

private:
    // The spelling matches the authored field "_skindId", which ReadFields looks up by that exact
    // text.
    SkinId _skindId = SkinId::None;
    std::int32_t _additionalGemsReward = 0;
};

}  // namespace Tundralis
