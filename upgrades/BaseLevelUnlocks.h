#pragma once

#include <memory>
#include <vector>

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "framework/SerializableGuid.h"
#include "items/catalogue/IBaseLevelUnlock.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {


// Scales a group's idle-loot amounts.
struct IdleLootOutputSizeModifierUnlock : IBaseLevelUnlock {
    IdleLootGeneratorGroupId GroupId = IdleLootGeneratorGroupId::Water;
    float SizeMultiplier = 1.0f;
    void ReadFields(const Engine::FieldReader& fields) override;
};

// Scales a group's idle-loot cycle time; a missing multiplier reads 1.
struct IdleLootGenerationTimeModifierUnlock : IBaseLevelUnlock {
    IdleLootGeneratorGroupId GroupId = IdleLootGeneratorGroupId::Water;
    float TimeMultiplier = 1.0f;
    void ReadFields(const Engine::FieldReader& fields) override;
};

// Scales one delivery source's time; a missing multiplier reads 1.
struct LootDeliveryTimeModifierUnlock : IBaseLevelUnlock {
    SerializableGuid DeliverySourceId;
    float TimeMultiplier = 1.0f;
    void ReadFields(const Engine::FieldReader& fields) override;
};

// Raises an upgradable object by one level.
struct UpgradableObjectIncreaseLevelUnlock : IBaseLevelUnlock {
    UpgradableObjectId ObjectId = UpgradableObjectId::None;
    void ReadFields(const Engine::FieldReader& fields) override;
};

// Sends a state-changeable object to its last state.
struct StateChangeableObjectForceMaxStateUnlock : IBaseLevelUnlock {
    SerializableGuid ObjectGuid;
    void ReadFields(const Engine::FieldReader& fields) override;
};

using BaseLevelUnlockList = std::vector<std::unique_ptr<IBaseLevelUnlock>>;

// One authored entry: what reaching a base level unlocks.
struct BaseLevelUpgradeUnlock {
    int Level = 0;
    BaseLevelUnlockList Unlocks;
};

}  // namespace Tundralis
