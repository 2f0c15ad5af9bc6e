#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsRecord.h"

namespace Tundralis {

// An equipped item as the state, expedition and scavenge events list it.
struct EquipmentParameter {
    std::string Name;
    int UpgradeLevel = 0;
};

// One owned equipment piece of "equipment_state".
struct EquipmentStateEntry {
    std::string Name;
    int UpgradeLevel = 0;
    int Rarity = 0;
    std::string EquipmentType;
    std::string EquipmentSlot;
};

// One collected item of the expedition events: its item id name and amount.
struct ResourceParameter {
    std::string Key;
    int Amount = 0;
};

// One spent item of "craft_start".
struct SpentResource {
    std::string Item;
    int AmountBefore = 0;
    int AmountAfter = 0;
};

// The game's analytics records, built with their members in the order they
// are sent and their merge keys. Each takes its own copy of the lists.
namespace AnalyticsRecords {

using NamedAmounts = std::vector<std::pair<std::string, int>>;

std::unique_ptr<AnalyticsRecord> PlayerState(int combatPower, int sniperLevel, int mainToolLevel, int shovelToolLevel,
                                             const std::vector<EquipmentParameter>& weapons,
                                             const std::vector<EquipmentParameter>& gear, int bikeSkin);
// (item id name, amount) per existing item.
std::unique_ptr<AnalyticsRecord> ResourceState(const NamedAmounts& resources);
std::unique_ptr<AnalyticsRecord> EquipmentState(const std::vector<EquipmentStateEntry>& equipment);
std::unique_ptr<AnalyticsRecord> ExpeditionStarted(std::string_view zone, std::string_view segment, int toolLevel,
                                                   int combatPower, const std::vector<EquipmentParameter>& weapons,
                                                   const std::vector<EquipmentParameter>& gear);
// "expedition_loaded" or "expedition_fail".
std::unique_ptr<AnalyticsRecord> ExpeditionLoaded(std::string_view eventName, std::string_view zone,
                                                  std::string_view segment);
// "expedition_complete" or "expedition_ended".
std::unique_ptr<AnalyticsRecord> ExpeditionCompleted(std::string_view eventName, std::string_view zone, int toolLevel,
                                                     int combatPower, const std::vector<EquipmentParameter>& weapons,
                                                     const std::vector<EquipmentParameter>& gears,
                                                     const std::vector<ResourceParameter>& collected, int deaths);
// "scavenge_started" or "scavenge_ended".
std::unique_ptr<AnalyticsRecord> ScavengeEvent(std::string_view eventName, std::string_view zone, int toolLevel,
                                               int combatPower, const std::vector<EquipmentParameter>& weapons);
std::unique_ptr<AnalyticsRecord> MissionCompleted(std::string_view name, std::string_view type, int tokensAmount);
std::unique_ptr<AnalyticsRecord> ScavengePassRewardClaimed(int bikeSkin);
// movementType: "Income", "Outcome" or "Unknown"; the amount is what merges add up.
std::unique_ptr<AnalyticsRecord> ResourceMovement(std::string_view zone, std::string_view movementType,
                                                  std::string_view resource, int amount, int totalAmount,
                                                  std::string_view source, std::string_view gameMode);
// The same movement written over `into` (its buffers reused), for a caller that queues copies.
AnalyticsRecord& ResourceMovement(AnalyticsRecord& into, std::string_view zone, std::string_view movementType,
                                  std::string_view resource, int amount, int totalAmount, std::string_view source,
                                  std::string_view gameMode);
std::unique_ptr<AnalyticsRecord> WorkshopStart(std::string_view zone, int duration,
                                               const std::vector<SpentResource>& resources, std::string_view item,
                                               std::string_view source);
std::unique_ptr<AnalyticsRecord> WorkshopClaim(std::string_view zone, std::string_view item, int rewardAmount);
std::unique_ptr<AnalyticsRecord> WorkshopSkipTime(std::string_view zone, std::string_view type, std::string_view item);

}  // namespace AnalyticsRecords

}  // namespace Tundralis
