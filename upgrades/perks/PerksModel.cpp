/*
 * Builds the perk ladder from local and remote settings, then answers what can be unlocked and
 * carries out the purchase. OnDataLoaded creates the ladder first and derives the stat sums from
 * it and the saved tier levels; TryUnlockPerk later moves both forward one perk at a time. An
 * index in _perksByLevel is the perk level itself, so levels without a perk still hold an empty
 * rung. Pointers handed out by the lookups point into that ladder and are invalid once it is
 * rebuilt.
 */
#include "upgrades/perks/PerksModel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "items/ItemId.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/perks/PerksRemoteTable.h"
#include "upgrades/perks/PerksSettings.h"

namespace Tundralis {

namespace {

// Rounded to 5 decimal places, halves to even.
float PerksModelRounded(float value) {
    // For example 0.123456 becomes 12345.6, rounds to 12346 and comes back as 0.12346.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100000.0) / 100000.0);
}

// Sizes the per-stat array in CreatePerks, which is indexed by enum value, so it has to grow along
// with AllStatTypes.
constexpr size_t PerksModelStatsCount = 6;

// One tier's share of the ladder build: its settings, looked up once, and its counters.
struct PerksModelTierPlan {
    // position walks the local list and wraps at its end, while built keeps counting, so prices go
    // on rising when the list repeats.
    const std::vector<PerkSettings>* list = nullptr;
    const PerkTierSettingsRemote* settings = nullptr;
    ItemId priceItem = ItemId::Undefined;
    size_t position = 0;
    std::int64_t built = 0;
};

// One stat's share: its names and values, looked up when its first perk is built.
struct PerksModelStatPlan {
    bool looked = false;
    const PerkStatSettings* names = nullptr;
    const PerkStatSettingsRemote* values = nullptr;
    std::int32_t built = 0;
};

}  // namespace

const std::vector<PerkTierType>& PerksModel::AllTierTypes() {
    static const std::vector<PerkTierType> tiers = {PerkTierType::Primary, PerkTierType::Secondary};
    return tiers;
}

const std::vector<PerkStatType>& PerksModel::AllStatTypes() {
    static const std::vector<PerkStatType> stats = {
        PerkStatType::DamageCritChance, PerkStatType::AdditionalDamage,    PerkStatType::CritDamage,
        PerkStatType::DamageResistance, PerkStatType::GatheringCritChance, PerkStatType::ExtraDropChance};
    return stats;
}

PerksModel::PerksModel(InventoryModel& inventory, const PerksSettings* local, RemoteTable remote)
    : ModelBase(), _inventory(inventory), _local(local), _remote(std::move(remote)) {
    // Every stat gets its entry here and none is removed later, which GetStat relies on for its
    // fallback.
    for (PerkStatType type : AllStatTypes()) _currentStats.insert(type, PerkStat{type, 0.0f});
}

void PerksModel::OnDataLoaded() {
    // The order matters: CreateStats reads the ladder that CreatePerks fills.
    CreatePerks();
    CreateStats();
}

void PerksModel::CreatePerks() {
    // Cleared before any early return, so a load without usable settings leaves an empty ladder
    // and not the previous one.
    _perksByLevel.clear();
    _priceItems.clear();
    if (_local == nullptr) return;
    if (_local->GetPerksOfTier(PerkTierType::Primary).empty()) {
        Brask::BraskLogger::LogError(NoPrimaryPerksMessage);
        return;
    }
    const PerksRemoteTable* remote = _remote ? _remote() : nullptr;
    if (remote == nullptr) return;
    const PerkTierSettingsRemote* primary = remote->GetForTier(PerkTierType::Primary);
    // The primary tier alone sets the ladder's length; a secondary perk due beyond it is not
    // built.
    std::int32_t levels = primary != nullptr ? std::max(0, primary->maxLevel) : 0;
    if (levels > MaxLevelsCount) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(TooManyLevelsMessage, levels, MaxLevelsCount));
        levels = MaxLevelsCount;
    }

    // Settings are looked up once per tier and stat, so a missing one is logged once.
    PerksModelTierPlan tiers[2];
    for (PerkTierType tier : AllTierTypes()) {
        PerksModelTierPlan& plan = tiers[static_cast<size_t>(tier)];
        plan.list = &_local->GetPerksOfTier(tier);
        if (plan.list->empty()) continue;
        plan.settings = remote->GetForTier(tier);
        if (plan.settings != nullptr) plan.priceItem = plan.settings->pricePerLevel.Type();
    }
    PerksModelStatPlan stats[PerksModelStatsCount];

    _perksByLevel.reserve(static_cast<size_t>(levels));
    for (std::int32_t level = 0; level < levels; ++level) {
        PerksOfLevel& rung = _perksByLevel.emplace_back();
        for (PerkTierType tier : AllTierTypes()) {
            PerksModelTierPlan& plan = tiers[static_cast<size_t>(tier)];
            if (plan.list->empty() || plan.settings == nullptr) continue;
            const PerkTierSettingsRemote& settings = *plan.settings;
            // Wide: the authored start and period may be any int.
            const std::int64_t offset = static_cast<std::int64_t>(level) - settings.levelToStartFrom;
            // With a start of 2 and a period of 3, perks fall on levels 2, 5 and 8. A period of 0
            // means one perk, at the start level, and the test for it also avoids a division by
            // zero.
            const bool due = offset >= 0 && (settings.periodicity == 0 ? offset == 0 : offset % settings.periodicity == 0);
            if (due) {
                const PerkSettings& local = (*plan.list)[plan.position];
                const auto statIndex = static_cast<size_t>(local._stat._perkStatType);
                Perk perk;
                // Points into the local settings' own list, so those settings must outlive the
                // ladder.
                perk.Settings = &local;
                perk.Level = level;
                perk.Tier = settings.tier;
                perk.StatType = local._stat._perkStatType;
                // Clamped: a price past the int range, or below 0 (which would pay the player), is authored wrong.
                const std::int64_t price = static_cast<std::int64_t>(settings.basePrice) +
                                           plan.built * static_cast<std::int64_t>(settings.pricePerLevel.Amount());
                perk.Price = ItemTypeAmountPair(plan.priceItem,
                                                static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX)));
                // A stat value outside the enum's range still yields a priced perk, but without
                // name, text or bonus.
                if (statIndex < PerksModelStatsCount) {
                    PerksModelStatPlan& stat = stats[statIndex];
                    if (!stat.looked) {
                        stat.looked = true;
                        stat.names = _local->GetStat(perk.StatType);
                        stat.values = remote->GetForStat(perk.StatType);
                    }
                    if (stat.names != nullptr) {
                        perk.Name = stat.names->_name;
                        perk.Description = stat.names->_description;
                    }
                    // The counter is shared by both tiers. The stat's first perk on the ladder
                    // gives the default value; each later one gives the increase times its count,
                    // so 0.02 with a count of 2 adds 0.04.
                    if (stat.values != nullptr)
                        perk.StatValueDelta = stat.built == 0 ? stat.values->defaultValue
                                                              : stat.values->valueIncreasePerLevel *
                                                                    static_cast<float>(local._stat._count);
                    ++stat.built;
                }
                if (std::find(_priceItems.begin(), _priceItems.end(), perk.Price.Id()) == _priceItems.end())
                    _priceItems.push_back(perk.Price.Id());
                rung.insert(tier, std::move(perk));
                ++plan.position;
                ++plan.built;
            }
            if (plan.position >= plan.list->size()) plan.position = 0;
        }
    }
}

void PerksModel::CreateStats() {
    // Starting from zero keeps a repeated load from adding the bonuses twice.
    for (auto& entry : _currentStats) entry.second.Value = 0.0f;
    const std::int32_t top = _data.TierLevel(PerkTierType::Primary);
    // Going up to the primary level is enough, since a secondary perk needs the primary one of its
    // level. The second bound covers a saved level beyond a ladder that has become shorter.
    for (std::int32_t level = 0; level <= top && level < LevelsCount(); ++level)
        for (const auto& entry : _perksByLevel[static_cast<size_t>(level)])
            if (_data.TierLevel(entry.second.Tier) >= entry.second.Level) ApplyPerk(entry.second);
}

void PerksModel::ApplyPerk(const Perk& perk) {
    auto found = _currentStats.find(perk.StatType);
    if (found != _currentStats.end()) found->second.IncreaseValue(PerksModelRounded(perk.StatValueDelta));
}

const Perk* PerksModel::PerkAt(std::int32_t level, PerkTierType tier) const {
    if (level < 0 || level >= LevelsCount()) return nullptr;
    const PerksOfLevel& rung = _perksByLevel[static_cast<size_t>(level)];
    auto found = rung.find(tier);
    return found != rung.end() ? &found->second : nullptr;
}

const Perk* PerksModel::GetNextPerkOfSameTier(std::int32_t level, PerkTierType tier) const {
    // Wide: a broken save may hold the largest int.
    for (std::int64_t next = std::max<std::int64_t>(0, static_cast<std::int64_t>(level) + 1); next < LevelsCount(); ++next)
        if (const Perk* perk = PerkAt(static_cast<std::int32_t>(next), tier)) return perk;
    return nullptr;
}

const Perk* PerksModel::GetPreviousPerkOfSameTier(std::int32_t level, PerkTierType tier) const {
    // A level past the end is pulled back first: on a ladder of 10 levels, 25 starts the search at
    // 9.
    for (std::int64_t previous = static_cast<std::int64_t>(std::min(level, LevelsCount())) - 1; previous >= 0; --previous)
        if (const Perk* perk = PerkAt(static_cast<std::int32_t>(previous), tier)) return perk;
    return nullptr;
}

bool PerksModel::CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const {
    if (_data.TierLevel(perk.Tier) >= perk.Level) return false;
    if (perk.Tier != PerkTierType::Primary) {
        // Another tier's perk needs a primary perk on the same level, already unlocked; on a level
        // without one it stays closed.
        const Perk* primary = PerkAt(perk.Level, PerkTierType::Primary);
        if (primary == nullptr || _data.TierLevel(PerkTierType::Primary) < primary->Level) return false;
    }
    if (checkEnoughResources && !_inventory.HasEnough(perk.Price.Id(), perk.Price.Amount())) return false;
    // Perks of a tier open in order: with perks on levels 0, 3 and 6 and level 0 unlocked, 3
    // passes but 6 fails because 3 is still ahead.
    const Perk* earlier = GetPreviousPerkOfSameTier(perk.Level, perk.Tier);
    return earlier == nullptr || _data.TierLevel(perk.Tier) >= earlier->Level;
}

bool PerksModel::CanPerkBeUnlocked(PerkTierType tier) const {
    const Perk* next = GetNextPerkOfSameTier(_data.TierLevel(tier), tier);
    return next != nullptr && CanPerkBeUnlocked(*next, true);
}

bool PerksModel::IsPerkTierPriceResource(ItemId id) const {
    return std::find(_priceItems.begin(), _priceItems.end(), id) != _priceItems.end();
}

bool PerksModel::TryUnlockPerk(const Perk& perk) {
    if (!CanPerkBeUnlocked(perk, true)) return false;
    // The level is set before Save so that it is part of what is saved, and the event comes last
    // so that listeners see the new level and stat sum. ApplyPerk adds just this perk's bonus,
    // giving the sum a full CreateStats would reach.
    _inventory.Remove(perk.Price, UnlockSource);
    _data.SetTierLevel(perk.Tier, perk.Level);
    ApplyPerk(perk);
    _data.Save();
    PerkUnlocked.Raise(perk);
    return true;
}

const PerkStat& PerksModel::GetStat(PerkStatType type) const {
    auto found = _currentStats.find(type);
    // An unknown type gets the first entry, so a reference can be returned in every case.
    return found != _currentStats.end() ? found->second : _currentStats.begin()->second;
}

}  // namespace Tundralis
