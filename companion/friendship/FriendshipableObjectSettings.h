#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/FormatedString.h"
#include "items/ItemTypeAmountPair.h"
#include "scavenges/content/FriendshipUpgradeType.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The points one more level costs on top of the previous level.
struct FriendshipPointsToLevelUpConfig {
    std::int32_t PointsNeeded = 0;
};

// A level's upgrade: a percentage bonus (20 for +20 %) of one kind.
struct FriendshipUpgradeConfig {
    FriendshipUpgradeType UpgradeType = FriendshipUpgradeType::None;
    float ModifierRelativeToBaseInPercents = 0.0f;
};

// The display text of one kind of upgrade; its number variable "value" takes the percentage.
struct FriendshipUpgradeDescriptionData {
    FriendshipUpgradeType UpgradeType = FriendshipUpgradeType::None;
    FormatedString FormatedText;

    // The text with "value" set to `value` (added when the template has none);
    // the authored template is left as it is.
    std::string GetDescription(float value) const;
};

// The friendship rules of one befriendable object.
class FriendshipableObjectSettings {
public:
    FriendshipableObjectId Id = FriendshipableObjectId::DogCompanion;
    int FreeFriendshipPoints = 1;
    int PaidFriendshipPoints = 5;
    ItemTypeAmountPair PaidFriendshipPointsPrice{ItemId::FoodCans, 5};
    int EngagementCooldownInSec = 30;
    // Its length is the maximum level.
    std::vector<FriendshipPointsToLevelUpConfig> PointsNeededToGetLevel;
    // Entry i belongs to level i + 1.
    std::vector<FriendshipUpgradeConfig> UpgradesConfig;
    std::vector<FriendshipUpgradeDescriptionData> UpgradeDescriptions;

    // The running sums of PointsNeededToGetLevel: the threshold of level i + 1 is the sum of entries 0..i.
    std::vector<int> Tresholds() const;
    // The first description of that kind with "value" set to `value`; empty when none has the kind.
    std::string GetFriendshipUpgradeDescription(FriendshipUpgradeType type, float value) const;

    static FriendshipableObjectSettings Read(const Engine::FieldReader& fields);
};

}  // namespace Tundralis
