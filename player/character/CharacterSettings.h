#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/inventory/EquipmentSlot.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "player/character/StoryDependantAnimationsSettings.h"

namespace Tundralis::Gameplay {

// A float range (`_min`, `_max`).
struct AmountRange {
    float _min = 0.0f;
    float _max = 0.0f;
};

// The mesh and material of one outfit piece, by asset name.
class ModelAssets {
public:
    ModelAssets() = default;
    ModelAssets(std::string mesh, std::string material) : _mesh(std::move(mesh)), _material(std::move(material)) {}
    const std::string& Mesh() const { return _mesh; }
    const std::string& Material() const { return _material; }

private:
    std::string _mesh;
    std::string _material;
};

struct SlotCharacterOutfitAssetsPair {
    EquipmentSlot _slot = EquipmentSlot::Unset;
    ModelAssets _assets;
};

// The avatar's authored base tuning: speeds, idle interrupt intervals and
// the default outfit. The outfit map is rebuilt after every read; the
// first pair of a slot wins.
class CharacterSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CharacterSettings, ScriptableObject)
    float MovementSpeed() const { return _movementSpeed; }
    float InCombatMovementSpeed() const { return _inCombatMovementSpeed; }
    float RotationSpeed() const { return _rotationSpeed; }
    float Acceleration() const { return _acceleration; }
    float InDoorMovementSpeedMultiplier() const { return _inDoorMovementSpeedMultiplier; }
    int ShootThroughLayerMask() const { return _shootThroughLayerMask; }
    const AmountRange& InventoryInterruptTimeIntervalRange() const { return _inventoryInterruptTimeIntervalRange; }
    const AmountRange& IdleInterruptTimeIntervalRange() const { return _idleInterruptTimeIntervalRange; }

    // The default walk, cold walk and run clips by id (the first entry of an id wins).
    const CharacterAnimation::ClipsById& DefaultAnimations() const { return _defaultAnimationsDict; }
    const std::vector<StoryDependantAnimationsSettings>& AnimationsOverrides() const { return _animationsOverrides; }
    const std::vector<StoryDependantAnimationVariationsSettings>& IdleInterruptAnimations() const {
        return _idleInterruptAnimations;
    }

    // The slot's default look; null when none.
    const ModelAssets* GetDefaultOutfit(EquipmentSlot slot) const;

    void ReadFields(Engine::FieldReader& fields) override;
    // Rebuilds the outfit map from the list.
    void OnAfterDeserialize();

private:
    float _movementSpeed = 4.0f;
    float _inCombatMovementSpeed = 2.7f;
    float _rotationSpeed = 20.0f;
    float _acceleration = 10.0f;
    float _inDoorMovementSpeedMultiplier = 0.7f;
    AmountRange _inventoryInterruptTimeIntervalRange;
    AmountRange _idleInterruptTimeIntervalRange;
    std::vector<SlotCharacterOutfitAssetsPair> _defaultOutfit;
    int _shootThroughLayerMask = 0;
    std::map<EquipmentSlot, ModelAssets> _defaultOutfitDict;
    std::vector<CharacterAnimationClipSettings> _defaultAnimations;
    std::vector<StoryDependantAnimationsSettings> _animationsOverrides;
    std::vector<StoryDependantAnimationVariationsSettings> _idleInterruptAnimations;
    CharacterAnimation::ClipsById _defaultAnimationsDict;
};

}  // namespace Tundralis::Gameplay
