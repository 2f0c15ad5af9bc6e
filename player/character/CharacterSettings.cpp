#include "player/character/CharacterSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

namespace {

AmountRange ReadRange(const Engine::FieldReader& range) { return {range.Float("_min"), range.Float("_max")}; }

EquipmentSlot ReadSlot(const Engine::FieldReader& pair) {
    const std::string name = pair.String("_slot");
    for (const auto& member : Brask::EnumTraits<EquipmentSlot>::Members)
        if (member.name == name) return member.value;
    pair.Fail("_slot", "'" + name + "' is no EquipmentSlot");
}

}  // namespace

void CharacterSettings::ReadFields(Engine::FieldReader& fields) {
    _movementSpeed = fields.Float("_movementSpeed", _movementSpeed);
    _inCombatMovementSpeed = fields.Float("_inCombatMovementSpeed", _inCombatMovementSpeed);
    _rotationSpeed = fields.Float("_rotationSpeed", _rotationSpeed);
    _acceleration = fields.Float("_acceleration", _acceleration);
    _inDoorMovementSpeedMultiplier = fields.Float("_inDoorMovementSpeedMultiplier", _inDoorMovementSpeedMultiplier);
    _inventoryInterruptTimeIntervalRange = ReadRange(fields.Child("_inventoryInterruptTimeIntervalRange"));
    _idleInterruptTimeIntervalRange = ReadRange(fields.Child("_idleInterruptTimeIntervalRange"));
    _shootThroughLayerMask = fields.Int("_shootThroughLayerMask", _shootThroughLayerMask);
    _defaultOutfit.clear();
    const size_t count = fields.ArraySize("_defaultOutfit");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader pair = fields.Element("_defaultOutfit", i);
        const Engine::FieldReader assets = pair.Child("_assets");
        _defaultOutfit.push_back({ReadSlot(pair), ModelAssets(assets.String("_mesh"), assets.String("_material"))});
    }
    OnAfterDeserialize();
}

void CharacterSettings::OnAfterDeserialize() {
    _defaultOutfitDict.clear();
    for (const SlotCharacterOutfitAssetsPair& pair : _defaultOutfit) _defaultOutfitDict.emplace(pair._slot, pair._assets);
}

const ModelAssets* CharacterSettings::GetDefaultOutfit(EquipmentSlot slot) const {
    auto it = _defaultOutfitDict.find(slot);
    return it == _defaultOutfitDict.end() ? nullptr : &it->second;
}

}  // namespace Tundralis::Gameplay
