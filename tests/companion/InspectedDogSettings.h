/*
 * Fills the friendship settings with a single known dog, so that tests can reckon with fixed
 * levels, cooldown and upgrades.
 */
#pragma once

#include <utility>
#include <vector>

#include "companion/friendship/FriendshipableObjectSettings.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "framework/FormatedString.h"
#include "scavenges/content/FriendshipUpgradeType.h"

namespace CompanionTests {

// The one dog of the friendship windows' tests: levels at 1, 3, 6 and 10
// points, a 90 s cooldown and upgrades attack +10 % (level 1), loot +20 % (2),
// attack +30 % (3), loot +40 % (4).
inline void SetInspectedDog(Tundralis::FriendshipableObjectsSettings& settings) {
    using Tundralis::FriendshipUpgradeType;
    Tundralis::FriendshipableObjectSettings dog;
    dog.EngagementCooldownInSec = 90;
    // Each entry is the step from the level before, not a total: 1, then 1 + 2 = 3, 3 + 3 = 6 and
    // 6 + 4 = 10 points.
    dog.PointsNeededToGetLevel = {{1}, {2}, {3}, {4}};
    // The position in the list is the level: the first entry belongs to level 1, the fourth to
    // level 4.
    dog.UpgradesConfig = {{FriendshipUpgradeType::AttackDamageModifier, 10.0f},
                          {FriendshipUpgradeType::HiddenCacheLootModifier, 20.0f},
                          {FriendshipUpgradeType::AttackDamageModifier, 30.0f},
                          {FriendshipUpgradeType::HiddenCacheLootModifier, 40.0f}};
    // One text per upgrade type, shared by its two levels; {value} marks the place of the number.
    dog.UpgradeDescriptions = {
        {FriendshipUpgradeType::AttackDamageModifier, FormatedString("Attack +{value}%")},
        {FriendshipUpgradeType::HiddenCacheLootModifier, FormatedString("Loot +{value}%")}};
    std::vector<Tundralis::FriendshipableObjectSettings> objects;
    // The dog is moved into the list and must not be used after this line.
    objects.push_back(std::move(dog));
    settings.SetObjects(std::move(objects));
}

}  // namespace CompanionTests
