/*
 * Reads the authored unlock lists into two ordered maps, one from base level to unlocks and one
 * from item to camera target, and answers lookups on them. ReadFields walks both arrays and hands
 * each entry to the same Add methods that settings made in code use, so the first-entry-wins rule
 * holds for either source. Each unlock is created by its type name and then reads its own fields.
 */
#include "upgrades/BaseLevelUpgradeUnlocksSettings.h"

#include <string>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

namespace {

using Gameplay::Tasks::EnumFields;

// Builds a list whose elements differ in type: `$type` picks the class and `fields` holds its
// values. Authored order is kept.
BaseLevelUnlockList ReadUnlocks(const Engine::FieldReader& fields, std::string_view field) {
    BaseLevelUnlockList unlocks;
    for (size_t i = 0, n = fields.ArraySize(field); i < n; ++i) {
        const Engine::FieldReader element = fields.Element(field, i);
        std::unique_ptr<IBaseLevelUnlock> unlock;
        try {
            unlock = Engine::TypeRegistry::Global().Create<IBaseLevelUnlock>(element.String("$type"));
        } catch (const Engine::TypeError& error) {
            // The path names the element, for example Unlocks[2] for the third. The unlock is
            // still null here, so Fail must not return.
            fields.Fail(std::string(field) + "[" + std::to_string(i) + "]", error.what());
        }
        unlock->ReadFields(element.Child("fields"));
        unlocks.push_back(std::move(unlock));
    }
    return unlocks;
}

}  // namespace

void IdleLootOutputSizeModifierUnlock::ReadFields(const Engine::FieldReader& fields) {
    GroupId = EnumFields::Read(fields, "GroupId", IdleLootGeneratorGroupId::Water);
    // A multiplier of 1 leaves the amounts as they are, so an entry without one has no effect.
    SizeMultiplier = fields.Float("SizeMultiplier", 1.0f);
}

void IdleLootGenerationTimeModifierUnlock::ReadFields(const Engine::FieldReader& fields) {
    GroupId = EnumFields::Read(fields, "GroupId", IdleLootGeneratorGroupId::Water);
    TimeMultiplier = fields.Float("TimeMultiplier", 1.0f);
}

void LootDeliveryTimeModifierUnlock::ReadFields(const Engine::FieldReader& fields) {
    DeliverySourceId = SerializableGuid::FromString(fields.String("DeliverySourceId"));
    TimeMultiplier = fields.Float("TimeMultiplier", 1.0f);
}

void UpgradableObjectIncreaseLevelUnlock::ReadFields(const Engine::FieldReader& fields) {
    ObjectId = EnumFields::Read(fields, "ObjectId", UpgradableObjectId::None);
}

void StateChangeableObjectForceMaxStateUnlock::ReadFields(const Engine::FieldReader& fields) {
    ObjectGuid = SerializableGuid::FromString(fields.String("ObjectGuid"));
}

void BaseLevelUpgradeUnlocksSettings::ReadFields(Engine::FieldReader& fields) {
    // Cleared first, so a second read replaces the content instead of having its entries rejected
    // as repeats.
    _byLevel.clear();
    _cameraTargets.clear();
    for (size_t i = 0, n = fields.ArraySize("_baseLevelUpgradeUnlocks"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_baseLevelUpgradeUnlocks", i);
        AddLevel(BaseLevelUpgradeUnlock{entry.Int("Level"), ReadUnlocks(entry, "Unlocks")});
    }
    for (size_t i = 0, n = fields.ArraySize("_cameraTargets"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_cameraTargets", i);
        AddCameraTarget(Gameplay::Tasks::ItemPairFields::ReadItemId(entry, "ItemId"),
                        EnumFields::Read(entry, "CameraTargetId", UpgradableObjectId::None));
    }
}

// The lists of a repeated level are not merged: with two entries for level 3, the second is
// dropped whole.
void BaseLevelUpgradeUnlocksSettings::AddLevel(int level, BaseLevelUnlockList unlocks) {
    if (!_byLevel.emplace(level, std::move(unlocks)).second)
        Brask::BraskLogger::LogError("Base level unlocks list level " + std::to_string(level) + " twice; the first is kept");
}

void BaseLevelUpgradeUnlocksSettings::AddCameraTarget(ItemId item, UpgradableObjectId target) {
    if (!_cameraTargets.emplace(item, target).second)
        Brask::BraskLogger::LogError("Base level unlocks list the camera target of " + ItemIdText(item) +
                                     " twice; the first is kept");
}

UpgradableObjectId BaseLevelUpgradeUnlocksSettings::GetCameraTarget(ItemId item) const {
    auto found = _cameraTargets.find(item);
    return found == _cameraTargets.end() ? UpgradableObjectId::None : found->second;
}

// The pointer refers into the map: adding levels leaves it valid, but ReadFields destroys the list
// behind it.
const BaseLevelUnlockList* BaseLevelUpgradeUnlocksSettings::GetUnlocks(int baseLevel) const {
    auto found = _byLevel.find(baseLevel);
    return found == _byLevel.end() ? nullptr : &found->second;
}

}  // namespace Tundralis
