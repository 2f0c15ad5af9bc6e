// The authored fields of the equipment and gun component settings kinds.
#include <string>
#include <utility>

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
#include "platform/assets/AssetReference.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis {

// The base of the chain in this file: each kind calls its parent's ReadFields first and then adds
// its own fields. An outfit, for example, passes through EquipmentSettings and this method up to
// ItemSettings. An override that left the call out would lose all the fields above it.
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

// Goes straight to EquipmentComponentSettings and not through EquipmentSettings, so a gun
// component has a gun component slot but no equipment slot.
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
    // The fallbacks leave the model as it is: no offset, the identity rotation (glm takes w first)
    // and a scale of one.
    _rotation = fields.Rotation("_rotation", glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _scale = fields.Vec3("_scale", glm::vec3(1.0f));
}

void DogCosmeticsSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    // The ids are appended to the member, so without the clear a second read would add to the
    // first.
    _accessoriesIds.clear();
    // AccessoryId declares no members, so there is nothing to check a number against; each integer
    // is taken as it is, in authored order.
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
    // These two keys have no leading underscore, unlike most in this file; the text must match the
    // data exactly.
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
    // The second argument is the value used when the entry does not author the field, so changing
    // it changes each rifle that leaves the field out.
    _damage = fields.Float("Damage", 30.0f);
    _knockbackForce = fields.Float("KnockbackForce", 2.0f);
    _deathBlowForce = fields.Float("DeathBlowForce", 2.0f);
    _fovChangeTime = fields.Float("FovChangeTime", 0.15f);
    _scopeFadeTime = fields.Float("ScopeFadeTime", 0.2f);
    _recoilOffset = fields.Float("RecoilOffset", -3.0f);
    _recoilKickTime = fields.Float("RecoilKickTime", 0.2f);
    _recoilRecoverTime = fields.Float("RecoilRecoverTime", 0.6f);
    _shootSound = Engine::AssetReference::Read(fields, "ShootSound");
    _activateScopeSound = Engine::AssetReference::Read(fields, "ActivateScopeSound");
    _deactivateScopeSound = Engine::AssetReference::Read(fields, "DeactivateScopeSound");
    _rifle = fields.TemplateRef("Rifle");
    _shotVfx = EnumField::Read(fields, "ShotVfx", Gameplay::VisualEffectType::None);
    _shotHitVfx = EnumField::Read(fields, "ShotHitVfx", Gameplay::VisualEffectType::None);
    _swappableComponents.clear();
    const size_t count = fields.ArraySize("_swappableComponents");
    _swappableComponents.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_swappableComponents", i);
        SniperSwappableComponentSettings component;
        // An entry without "Id" is read as Reticle, so two such entries collide in the table built
        // below.
        component.Id = EnumField::Read(entry, "Id", UI::SniperSwappableComponentId::Reticle);
        component.Visual = entry.String("Visual");
        _swappableComponents.push_back(std::move(component));
    }
    // Has to come after the list is complete, as the table holds positions in it.
    RebuildSwappableComponents();
}

// Replaces the parts from code and rebuilds the table at once; the old positions would otherwise
// refer to the previous list.
void SniperRifleSettings::SetSwappableComponents(std::vector<SniperSwappableComponentSettings> components) {
    _swappableComponents = std::move(components);
    RebuildSwappableComponents();
}

// A part id listed twice would make the table ambiguous; the first entry wins
// and the designer is told, instead of failing the whole catalogue load.
void SniperRifleSettings::RebuildSwappableComponents() {
    // -1 marks a slot without a part; 0 cannot, because it is the position of the first entry.
    for (auto& slot : _swappableComponentsDict) slot = -1;
    for (size_t i = 0; i < _swappableComponents.size(); ++i) {
        const auto& component = _swappableComponents[i];
        const auto index = static_cast<std::int32_t>(component.Id);
        // An id outside the table is passed over without a warning. Its entry stays in the list,
        // but cannot be found by id.
        if (index < 0 || index >= SlotCount) continue;
        // If positions 0 and 2 carry the same id, the slot holds 0 when entry 2 arrives; 0 >= 0 is
        // true, so entry 2 is reported and the slot keeps 0.
        if (_swappableComponentsDict[index] >= 0) {
            std::string message = DuplicateComponentMessage;
            // The message text must contain both "{0}" and "{1}": when find has no match it
            // returns npos, and replace then throws std::out_of_range.
            message.replace(message.find("{0}"), 3, Brask::EnumName(Id()));
            message.replace(message.find("{1}"), 3, Brask::EnumName(component.Id));
            Engine::Log::Warning(message);
            continue;
        }
        // A position is stored instead of a pointer, so the table remains right when the settings
        // object is copied along with its list.
        _swappableComponentsDict[index] = static_cast<int>(i);
    }
}

// Null means that the id is out of range or that the rifle has no such part. The pointer leads
// into the list, so it is good only until the next read or SetSwappableComponents.
const SniperSwappableComponentSettings* SniperRifleSettings::GetSwappableComponent(
    UI::SniperSwappableComponentId id) const {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= SlotCount || _swappableComponentsDict[index] < 0) return nullptr;
    return &_swappableComponents[static_cast<size_t>(_swappableComponentsDict[index])];
}

}  // namespace Tundralis
