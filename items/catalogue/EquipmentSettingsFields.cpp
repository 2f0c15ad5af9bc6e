// The authored fields of the equipment and gun component settings kinds.
#include "items/catalogue/DogCosmeticsSettings.h"
#include "items/catalogue/DogSkinSettings.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/GunComponentSettings.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/catalogue/SpecialEquipmentItemSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void EquipmentComponentSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _showcaseIcon = fields.String("_showcaseIcon");
    _equipmentBackgroundType =
        EnumField::Read(fields, "_equipmentBackgroundType", Tundralis::EquipmentBackgroundType::Default);
    _equipmentType = EnumField::Read(fields, "_equipmentType", Tundralis::EquipmentType::Pistol);
}

void EquipmentSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentComponentSettings::ReadFields(fields);
    _equipmentSlot = EnumField::Read(fields, "_equipmentSlot", Tundralis::EquipmentSlot::Unset);
}

void GunComponentSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentComponentSettings::ReadFields(fields);
    _startingLevel = fields.Int("_startingLevel");
    _gunComponentSlot = EnumField::Read(fields, "_gunComponentSlot", Tundralis::GunComponentSlot::None);
}

void OutfitSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _assets = ModelAssets::Read(fields, "_assets");
}

void ToolSkinSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _toolType = EnumField::Read(fields, "_toolType", GatheringToolType::Undefined);
    _assets = ModelAssets::Read(fields, "_assets");
    _position = fields.Vec3("_position", glm::vec3(0.0f));
    _rotation = fields.Rotation("_rotation", glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _scale = fields.Vec3("_scale", glm::vec3(1.0f));
}

void DogCosmeticsSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _accessoriesIds.clear();
    for (int id : fields.Ints("_accessoriesIds")) _accessoriesIds.push_back(static_cast<AccessoryId>(id));
    _accessoryType = EnumField::Read(fields, "_accessoryType", Tundralis::AccessoryType::None);
    _priceInGems = fields.Int("_priceInGems");
}

void DogSkinSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _skindId = EnumField::Read(fields, "_skindId", SkinId::None);
    _additionalGemsReward = fields.Int("_additionalGemsReward");
}

void SnowbikeSkinSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    SkinMesh = Engine::AssetReference::Read(fields, "SkinMesh");
    AdditionalOverrideColor = fields.ColorValue("AdditionalOverrideColor", Engine::Color::White());
}

void SpecialEquipmentItemSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _startingLevel = fields.Int("_startingLevel");
    headerBackground = fields.String("headerBackground");
    _accentColor = fields.ColorValue("_accentColor", Engine::Color::White());
}

void SniperRifleSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _startingLevel = fields.Int("_startingLevel");
    _startingSniperLevel = fields.Int("_startingSniperLevel");
}

}  // namespace Tundralis
