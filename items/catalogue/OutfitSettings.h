#pragma once

#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/ModelAssets.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// An outfit or backpack: what it puts on the character.
class OutfitSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(OutfitSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;
    const ModelAssets& Assets() const { return _assets; }

private:
    ModelAssets _assets;
};

}  // namespace Tundralis
