/*
 * Builds the records behind the game's analytics events, with one builder for each kind of record.
 * A builder starts a record from its kind and event name, then chains calls that add the members
 * in sending order; lists of structs are first turned into rows of (member name, value) pairs by
 * the helpers at the top. The flag closing a Text, Int or List call decides whether that member is
 * part of the merge key, and so which queued events collapse into one. No state is kept between
 * calls. The caller owns the returned record, except where it passes in its own to be filled.
 */
#include "sdk/analytics/AnalyticsRecords.h"

namespace Tundralis::AnalyticsRecords {

namespace {

using Row = AnalyticsRecord::Row;

// Gives one row per item in list order, so an item "Axe" of level 3 becomes Name "Axe",
// UpgradeLevel 3. An empty list gives no rows, and the builders still add the list member then.
std::vector<Row> EquipmentRows(const std::vector<EquipmentParameter>& entries) {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const EquipmentParameter& entry : entries)
        rows.push_back({{"Name", entry.Name}, {"UpgradeLevel", static_cast<long long>(entry.UpgradeLevel)}});
    return rows;
}

// The caller names the first member: with "Item", the pair ("Wood", 5) becomes Item "Wood", Amount
// 5. Nothing is filtered or summed, so a zero amount keeps its row and a name listed twice gives
// two.
std::vector<Row> AmountRows(const NamedAmounts& entries, const char* nameMember) {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries)
        rows.push_back({{nameMember, entry.first}, {"Amount", static_cast<long long>(entry.second)}});
    return rows;
}

// Differs from AmountRows in its input type and in a fixed first member, "Key". The member names
// go out with the event, so the two spellings are not interchangeable.
std::vector<Row> CollectedRows(const std::vector<ResourceParameter>& entries) {
    std::vector<Row> rows;
    rows.reserve(entries.size());
    for (const ResourceParameter& entry : entries)
        rows.push_back({{"Key", entry.Key}, {"Amount", static_cast<long long>(entry.Amount)}});
    return rows;
}

// Both arguments count towards the merge key, so records of one kind with different event names
// stay apart.
std::unique_ptr<AnalyticsRecord> Make(std::string_view kind, std::string_view eventName) {
    return std::make_unique<AnalyticsRecord>(kind, eventName);
}

}  // namespace

// Each level, list and skin is in the key, so two snapshots can merge only when the whole player
// state is the same; a combat power of 100 and then 101 gives two events.
std::unique_ptr<AnalyticsRecord> PlayerState(int combatPower, int sniperLevel, int mainToolLevel, int shovelToolLevel,
                                             const std::vector<EquipmentParameter>& weapons,
                                             const std::vector<EquipmentParameter>& gear, int bikeSkin) {
    auto record = Make("PlayerStateParameter", "player_state");
    record->Int("CombatPower", combatPower, true)
        .Int("SniperLevel", sniperLevel, true)
        .Int("MainToolLevel", mainToolLevel, true)
        .Int("ShovelToolLevel", shovelToolLevel, true)
        .List("EquippedWeapons", EquipmentRows(weapons), true)
        .List("EquippedGear", EquipmentRows(gear), true)
        .Int("BikeSkin", bikeSkin, true)
        .Count("Amount", 1, true);
    return record;
}

// The whole list is the key: a snapshot with Wood 5 and a later one with Wood 6 stay two events.
std::unique_ptr<AnalyticsRecord> ResourceState(const NamedAmounts& resources) {
    auto record = Make("ResourcesParameters", "resource_state");
    record->List("Resources", AmountRows(resources, "Item"), true).Count("Amount", 1, false);
    return record;
}

// Builds its rows in place because they carry rarity, type and slot besides the two members
// EquipmentRows writes. The list is in the key, so one upgraded piece is enough to make a separate
// event.
std::unique_ptr<AnalyticsRecord> EquipmentState(const std::vector<EquipmentStateEntry>& equipment) {
    std::vector<Row> rows;
    rows.reserve(equipment.size());
    for (const EquipmentStateEntry& entry : equipment)
        rows.push_back({{"Name", entry.Name},
                        {"UpgradeLevel", static_cast<long long>(entry.UpgradeLevel)},
                        {"Rarity", static_cast<long long>(entry.Rarity)},
                        {"EquipmentType", entry.EquipmentType},
                        {"EquipmentSlot", entry.EquipmentSlot}});
    auto record = Make("EquipmentParameters", "equipment_state");
    record->List("EquipmentData", rows, true).Count("Amount", 1, true);
    return record;
}

// Segment is sent but left out of the key, so two starts that differ only in their segment have
// equal keys.
std::unique_ptr<AnalyticsRecord> ExpeditionStarted(std::string_view zone, std::string_view segment, int toolLevel,
                                                   int combatPower, const std::vector<EquipmentParameter>& weapons,
                                                   const std::vector<EquipmentParameter>& gear) {
    auto record = Make("ExpeditionStartedParameters", "expedition_started");
    record->Text("ZoneName", zone, true)
        .Text("Segment", segment, false)
        .Int("ToolLevel", toolLevel, true)
        .Int("CombatPower", combatPower, true)
        .List("EquippedWeapons", EquipmentRows(weapons), true)
        .List("EquippedGear", EquipmentRows(gear), true)
        .Count("Amount", 1, false);
    return record;
}

// Here the segment is in the key, unlike in ExpeditionStarted, so loads of two segments of one
// zone stay separate. The event name keeps a load and a failure apart although their members are
// the same.
std::unique_ptr<AnalyticsRecord> ExpeditionLoaded(std::string_view eventName, std::string_view zone,
                                                  std::string_view segment) {
    auto record = Make("ExpeditionLoadedParameters", eventName);
    record->Text("ZoneName", zone, true).Text("Segment", segment, true).Count("Amount", 1, false);
    return record;
}

// Deaths stays out of the key: two otherwise equal runs with 2 and 3 deaths do not become separate
// events through that member. The gear list is sent as "EquippedGears" here but as "EquippedGear"
// by PlayerState and ExpeditionStarted, so unifying the names would change the events sent.
std::unique_ptr<AnalyticsRecord> ExpeditionCompleted(std::string_view eventName, std::string_view zone, int toolLevel,
                                                     int combatPower, const std::vector<EquipmentParameter>& weapons,
                                                     const std::vector<EquipmentParameter>& gears,
                                                     const std::vector<ResourceParameter>& collected, int deaths) {
    auto record = Make("ExpeditionCompletedParameters", eventName);
    record->Text("ZoneName", zone, true)
        .Int("ToolLevel", toolLevel, true)
        .Int("CombatPower", combatPower, true)
        .List("EquippedWeapons", EquipmentRows(weapons), true)
        .List("EquippedGears", EquipmentRows(gears), true)
        .List("CollectedResources", CollectedRows(collected), true)
        .Int("Deaths", deaths, false)
        .Count("Amount", 1, false);
    return record;
}

// Start and end share this layout and differ only by eventName, which must therefore be the right
// one for the moment.
std::unique_ptr<AnalyticsRecord> ScavengeEvent(std::string_view eventName, std::string_view zone, int toolLevel,
                                               int combatPower, const std::vector<EquipmentParameter>& weapons) {
    auto record = Make("ScavengeEventParameters", eventName);
    record->Text("ZoneName", zone, true)
        .Int("ToolLevel", toolLevel, true)
        .Int("CombatPower", combatPower, true)
        .List("EquippedWeapons", EquipmentRows(weapons), true)
        .Count("Amount", 1, false);
    return record;
}

// Name, type and tokens are all in the key, so the same mission claimed with 10 and then 20 tokens
// gives two events.
std::unique_ptr<AnalyticsRecord> MissionCompleted(std::string_view name, std::string_view type, int tokensAmount) {
    auto record = Make("MissionCompletedParameters", "mission_completed");
    record->Text("Name", name, true).Text("Type", type, true).Int("TokensAmount", tokensAmount, true).Count("Amount", 1, false);
    return record;
}

std::unique_ptr<AnalyticsRecord> ScavengePassRewardClaimed(int bikeSkin) {
    auto record = Make("ScavengePassRewardClaimedParameters", "bike_skin_claimed");
    record->Int("BikeSkin", bikeSkin, true).Count("Amount", 1, false);
    return record;
}

// Fills a new record through the overload below, so the member list exists once and both forms
// produce the same event. The extra first argument selects that overload, so this is not a
// recursive call.
std::unique_ptr<AnalyticsRecord> ResourceMovement(std::string_view zone, std::string_view movementType,
                                                  std::string_view resource, int amount, int totalAmount,
                                                  std::string_view source, std::string_view gameMode) {
    auto record = std::make_unique<AnalyticsRecord>();
    ResourceMovement(*record, zone, movementType, resource, amount, totalAmount, source, gameMode);
    return record;
}

// Reset has to come first, since `into` may still describe an earlier movement. Count takes the
// moved amount rather than 1, which makes a merge add up quantities instead of occurrences.
// TotalAmount is outside the key because it changes with each movement and would otherwise hold
// apart movements that belong together.
AnalyticsRecord& ResourceMovement(AnalyticsRecord& into, std::string_view zone, std::string_view movementType,
                                  std::string_view resource, int amount, int totalAmount, std::string_view source,
                                  std::string_view gameMode) {
    return into.Reset("ResourceMovementParameters", "resource_movement")
        .Text("ZoneName", zone, true)
        .Text("ResourceMovementType", movementType, true)
        .Text("Resource", resource, true)
        .Count("Amount", amount, true)
        .Int("TotalAmount", totalAmount, false)
        .Text("Source", source, true)
        .Text("GameMode", gameMode, true);
}

// Zone and duration are outside the key, while the spent resources are in it with their amounts
// before and after. Crafting the same item twice for 3 Wood gives 10 to 7 and then 7 to 4, which
// are different lists and so two events.
std::unique_ptr<AnalyticsRecord> WorkshopStart(std::string_view zone, int duration,
                                               const std::vector<SpentResource>& resources, std::string_view item,
                                               std::string_view source) {
    std::vector<Row> rows;
    rows.reserve(resources.size());
    for (const SpentResource& spent : resources)
        rows.push_back({{"Item", spent.Item},
                        {"AmountBefore", static_cast<long long>(spent.AmountBefore)},
                        {"AmountAfter", static_cast<long long>(spent.AmountAfter)}});
    auto record = Make("WorkshopStartParams", "craft_start");
    record->Text("ZoneName", zone, false)
        .Int("Duration", duration, false)
        .List("Resources", rows, true)
        .Text("Item", item, true)
        .Text("Source", source, true)
        .Count("Amount", 1, false);
    return record;
}

std::unique_ptr<AnalyticsRecord> WorkshopClaim(std::string_view zone, std::string_view item, int rewardAmount) {
    // The item is in the key: two claims of different items are two events.
    auto record = Make("WorkshopClaimParams", "craft_claim");
    // RewardAmount is in the key too, so claims of 1 and 2 of the same item are not merged, and a
    // merged event still states the reward of a single claim.
    record->Text("ZoneName", zone, true).Text("Item", item, true).Int("RewardAmount", rewardAmount, true).Count("Amount", 1, false);
    return record;
}

// Type is in the key, so skips of the same item paid in different ways are counted separately.
std::unique_ptr<AnalyticsRecord> WorkshopSkipTime(std::string_view zone, std::string_view type, std::string_view item) {
    auto record = Make("WorkshopSkipTimeParams", "time_skipped");
    record->Text("ZoneName", zone, true).Text("Type", type, true).Text("Item", item, true).Count("Amount", 1, false);
    return record;
}

}  // namespace Tundralis::AnalyticsRecords
