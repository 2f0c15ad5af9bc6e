#pragma once

#include <string>
#include <vector>

#include "crafting/ICraftAnalytics.h"

namespace Tundralis {

// The craft events of the base upgrades, whose item is an object's or a
// progressable's name rather than an inventory item.
struct UpgradeStartEvent {
    std::string ZoneName;
    int Duration = 0;  // whole seconds
    std::vector<CraftResourceEntry> Resources;
    std::string Item;
    std::string Source;
    int Amount = 1;
};

struct UpgradeClaimEvent {
    std::string ZoneName;
    std::string Item;
    int RewardAmount = 1;
    int Amount = 1;
};

struct UpgradeTimeSkippedEvent {
    std::string ZoneName;  // the timer kind
    std::string Type;      // "ads" or "gems"
    std::string Item;
    int Amount = 1;
};

// The analytics queue as the upgrades fill it: "craft_start", "craft_claim", "time_skipped".
class IUpgradeAnalytics {
public:
    virtual ~IUpgradeAnalytics() = default;

    virtual void AddUpgradeStart(const UpgradeStartEvent& event) = 0;
    virtual void AddUpgradeClaim(const UpgradeClaimEvent& event) = 0;
    virtual void AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent& event) = 0;
};

}  // namespace Tundralis
