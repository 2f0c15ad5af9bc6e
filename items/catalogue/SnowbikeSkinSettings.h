/*
 * Extends the equipment settings with the mesh reference and override colour of a snowmobile skin.
 */
#pragma once

#include "items/catalogue/EquipmentSettings.h"
#include "platform/assets/AssetReference.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"

namespace Tundralis {

// A skin of the snowmobile.
class SnowbikeSkinSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(SnowbikeSkinSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    Engine::AssetReference SkinMesh;
    // Public and starting as white, like the mesh reference it can be changed by whoever holds a
    // non-const object.
    Engine::Color AdditionalOverrideColor = Engine::Color::White();
};

}  // namespace Tundralis
