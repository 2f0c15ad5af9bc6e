#pragma once

#include <string>
#include <vector>

#include "items/ItemId.h"

namespace Tundralis {

// One instantly required item of a started craft, before and after it was taken.
struct CraftResourceEntry {
    Tundralis::ItemId Item = Tundralis::ItemId::Undefined;
    int AmountBefore = 0;
    int AmountAfter = 0;
};

struct CraftStartEvent {
    std::string ZoneName;
    int Duration = 0;  // per unit, whole seconds
    std::vector<CraftResourceEntry> Resources;
    Tundralis::ItemId Item = Tundralis::ItemId::Undefined;
    std::string Source;
    int Amount = 1;
};

struct CraftClaimEvent {
    std::string ZoneName;
    Tundralis::ItemId Item = Tundralis::ItemId::Undefined;
    int RewardAmount = 0;
    int Amount = 1;
};

struct TimeSkippedEvent {
    std::string ZoneName;  // the timer kind
    std::string Type;      // "ads" or "gems"
    Tundralis::ItemId Item = Tundralis::ItemId::Undefined;
    // The item text when the timer is no item's ("IdleLoot", "LootDelivery"); empty otherwise.
    std::string ItemName;
    int Amount = 1;
};

// The analytics queue as the craft engine fills it: "craft_start", "craft_claim", "time_skipped".
class ICraftAnalytics {
public:
    virtual ~ICraftAnalytics() = default;

    virtual void AddCraftStart(const CraftStartEvent& event) = 0;
    virtual void AddCraftClaim(const CraftClaimEvent& event) = 0;
    virtual void AddTimeSkipped(const TimeSkippedEvent& event) = 0;
};

}  // namespace Tundralis
