/*
 * Fills the remote perks table from JSON and looks up its entries by stat or tier. ReadJson walks
 * both arrays through small readers that take an absent number as zero and absent text as empty,
 * but throw on a number of the wrong type or range. The lookups then scan the vectors in their
 * JSON order.
 */
#include "upgrades/perks/PerksRemoteTable.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "upgrades/perks/PerksSettings.h"

namespace Tundralis {

namespace {

using Json = nlohmann::json;

// Gives a shared null value for a missing member or a non-object, so lookups chain without checks:
// an entry with no tierSettings reads maxLevel as 0 and tier as Primary.
const Json& Member(const Json& object, const char* name) {
    static const Json none;
    if (!object.is_object()) return none;
    auto found = object.find(name);
    return found == object.end() ? none : *found;
}

float Number(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (value.is_null()) return 0.0f;
    if (!value.is_number()) throw std::runtime_error(std::string("'") + name + "' is no number");
    const auto wide = value.get<double>();
    // Tested before the cast, since a double beyond float's range has no defined conversion: 1e39
    // throws. The negated form also rejects NaN, which fails the comparison.
    if (!(std::fabs(wide) <= static_cast<double>(FLT_MAX)))
        throw std::runtime_error(std::string("'") + name + "' is out of range");
    return static_cast<float>(wide);
}

std::int32_t Integer(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (value.is_null()) return 0;
    // A value written as 2.0 counts as a float and throws, even though it is whole.
    if (!value.is_number_integer()) throw std::runtime_error(std::string("'") + name + "' is no integer");
    const auto wide = value.get<std::int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw std::runtime_error(std::string("'") + name + "' is out of range");
    return static_cast<std::int32_t>(wide);
}

// A bare JSON number gives empty text, so an enum index must be quoted: for a tier, "1" parses as
// Secondary but 1 as Primary.
std::string Text(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

void ReadJson(const Json& json, PerksRemoteTable& table) {
    if (!json.is_object()) throw std::runtime_error("the perks table is no object");
    // Starts from an empty table, so a reload replaces old entries instead of adding to them.
    table = PerksRemoteTable();
    const Json& stats = Member(json, "stats");
    if (stats.is_array())
        for (const Json& entry : stats)
            table.stats.push_back({ParsePerkStatType(Text(entry, "statType")), Number(entry, "defaultValue"),
                                   Number(entry, "valueIncreasePerLevel")});
    const Json& tiers = Member(json, "perkTiers");
    if (tiers.is_array())
        for (const Json& entry : tiers) {
            const Json& settings = Member(entry, "tierSettings");
            PerkTierSettingsRemote tier;
            tier.tier = ParsePerkTierType(Text(settings, "tier"));
            tier.maxLevel = Integer(settings, "maxLevel");
            tier.basePrice = Integer(settings, "basePrice");
            const Json& price = Member(settings, "pricePerLevel");
            tier.pricePerLevel = ResourceSerializable(Text(price, "type"), Integer(price, "amount"));
            tier.periodicity = Integer(settings, "periodicity");
            tier.levelToStartFrom = Integer(settings, "levelToStartFrom");
            table.perkTiers.push_back({ParsePerkTierType(Text(entry, "perkTier")), std::move(tier)});
        }
}

// The pointer leads into the vector, so it must not be kept once the table is read again or grows.
const PerkStatSettingsRemote* PerksRemoteTable::GetForStat(PerkStatType type) const {
    for (const PerkStatSettingsRemote& stat : stats)
        if (stat.statType == type) return &stat;
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoStatMessage, PerkStatTypeName(type)));
    return nullptr;
}

const PerkTierSettingsRemote* PerksRemoteTable::GetForTier(PerkTierType tier) const {
    for (const PerksTierTypeSettingsPair& entry : perkTiers)
        if (entry.perkTier == tier) return &entry.tierSettings;
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoTierMessage, PerkTierTypeName(tier)));
    return nullptr;
}

}  // namespace Tundralis
