/*
 * Reads the friendship rules of one object from authored fields and derives thresholds and upgrade
 * texts from them. Read starts from the class defaults and replaces what the fields supply. The
 * order of the level costs and upgrades carries meaning, because an entry's position decides its
 * level, whereas descriptions are looked up by kind.
 */
#include "companion/friendship/FriendshipableObjectSettings.h"

#include <memory>
#include <string>

#include "companion/FormatedStringFields.h"
#include "framework/BraskLogger.h"
#include "framework/FloatFormatedStringVariable.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

using Gameplay::Tasks::EnumFields;
using Gameplay::Tasks::ItemPairFields;

// Turns costs per level into totals: costs of 10, 20 and 30 give thresholds of 10, 30 and 60. The
// result has one entry per level and is empty when there are no costs.
std::vector<int> FriendshipableObjectSettings::Tresholds() const {
    std::vector<int> thresholds;
    thresholds.reserve(PointsNeededToGetLevel.size());
    int sum = 0;
    for (const FriendshipPointsToLevelUpConfig& level : PointsNeededToGetLevel) {
        sum += level.PointsNeeded;
        thresholds.push_back(sum);
    }
    return thresholds;
}

std::string FriendshipUpgradeDescriptionData::GetDescription(float value) const {
    // The authored template stays as it is: a copy takes the value.
    FormatedString text = FormatedText.Clone();
    // The variable is set on the copy, so calls with different values do not affect each other or
    // the template shared by later calls.
    text.SetVariable("value", std::make_unique<FloatFormatedStringVariable>("value", value));
    return BuildOrTemplate(text);
}

std::string FriendshipableObjectSettings::GetFriendshipUpgradeDescription(FriendshipUpgradeType type,
                                                                          float value) const {
    // The list order decides between two descriptions of the same kind: the earlier one is used
    // and the later one is not reached.
    for (const FriendshipUpgradeDescriptionData& description : UpgradeDescriptions)
        if (description.UpgradeType == type) return description.GetDescription(value);
    return {};
}

FriendshipableObjectSettings FriendshipableObjectSettings::Read(const Engine::FieldReader& fields) {
    FriendshipableObjectSettings settings;
    settings.Id = EnumFields::Read(fields, "_id", settings.Id);
    settings.FreeFriendshipPoints = fields.Int("_freeFriendshipPoints", settings.FreeFriendshipPoints);
    settings.PaidFriendshipPoints = fields.Int("_paidFriendshipPoints", settings.PaidFriendshipPoints);
    // Item and amount fall back separately. Without the whole price entry the default of 5
    // FoodCans stays and nothing is logged; an entry that names just an item gets that item with
    // the default amount of 5 and a warning.
    if (fields.Has("_paidFriendshipPointsPrice")) {
        const Engine::FieldReader price = fields.Child("_paidFriendshipPointsPrice");
        const ItemId item = price.Has("_id") ? ItemPairFields::ReadItemId(price, "_id") : settings.PaidFriendshipPointsPrice.Id();
        // An entry without its amount keeps the default price, not a free one.
        int amount = settings.PaidFriendshipPointsPrice.Amount();
        if (price.Has("_amount")) amount = price.Int("_amount", amount);
        else
            Brask::BraskLogger::LogWarning("Friendshipable object settings: _paidFriendshipPointsPrice._amount is missing, " +
                                           std::to_string(amount) + " is used");
        settings.PaidFriendshipPointsPrice = ItemTypeAmountPair(item, amount);
    }
    settings.EngagementCooldownInSec = fields.Int("_engagementCooldownInSec", settings.EngagementCooldownInSec);
    // Each element adds one level, so the length of this array sets the maximum level, and
    // reordering it moves the thresholds.
    for (size_t i = 0, n = fields.ArraySize("_pointsNeededToGetLevel"); i < n; ++i)
        settings.PointsNeededToGetLevel.push_back({fields.Element("_pointsNeededToGetLevel", i).Int("_pointsNeeded")});
    for (size_t i = 0, n = fields.ArraySize("_upgradesConfig"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_upgradesConfig", i);
        // An entry whose kind is None is still added. Leaving it out would move the later upgrades
        // down a level: with three entries and the second of kind None, the third must stay at
        // index 2 to belong to level 3.
        settings.UpgradesConfig.push_back({EnumFields::Read(entry, "_upgradeType", FriendshipUpgradeType::None),
                                           entry.Float("_modifierRelativeToBaseInPercents")});
    }
    for (size_t i = 0, n = fields.ArraySize("_upgradesDescriptions"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_upgradesDescriptions", i);
        settings.UpgradeDescriptions.push_back({EnumFields::Read(entry, "_upgradeType", FriendshipUpgradeType::None),
                                                ReadFormatedString(entry, "_formatedString")});
    }
    return settings;
}

}  // namespace Tundralis
