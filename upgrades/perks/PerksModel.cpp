#include "upgrades/perks/PerksModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/BraskLogger.h"
#include "items/ItemId.h"
#include "items/inventory/InventoryModel.h"
#include "upgrades/perks/PerksRemoteTable.h"
#include "upgrades/perks/PerksSettings.h"

namespace Tundralis {

namespace {

constexpr PerkTierType Tiers[] = {PerkTierType::Primary, PerkTierType::Secondary};
constexpr PerkStatType Stats[] = {PerkStatType::DamageCritChance,    PerkStatType::AdditionalDamage,
                                  PerkStatType::CritDamage,          PerkStatType::DamageResistance,
                                  PerkStatType::GatheringCritChance, PerkStatType::ExtraDropChance};

// Rounded to 5 decimal places, halves to even.
float Rounded(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100000.0) / 100000.0); }

ItemId PriceItem(const std::string& name) {
    ItemId id = ItemId::Undefined;
    if (!TryParseItemId(name, id)) {
        Brask::BraskLogger::LogError("Can't parse item id " + name);
        return ItemId::Undefined;
    }
    return id;
}

}  // namespace

PerksModel::PerksModel(InventoryModel& inventory, const PerksSettings* local, RemoteTable remote)
    : ModelBase(), _inventory(inventory), _local(local), _remote(std::move(remote)) {
    for (PerkStatType type : Stats) _currentStats.push_back({type, 0.0f});
}

void PerksModel::OnDataLoaded() {
    CreatePerks();
    CreateStats();
}

void PerksModel::CreatePerks() {
    _perksByLevel.clear();
    _priceItems.clear();
    const PerksRemoteTable* remote = _remote ? _remote() : nullptr;
    if (_local == nullptr || remote == nullptr) return;
    if (_local->GetPerksOfTier(PerkTierType::Primary).empty()) {
        Brask::BraskLogger::LogError(NoPrimaryPerksMessage);
        return;
    }
    const PerkTierSettingsRemote* primary = remote->GetForTier(PerkTierType::Primary);
    const std::int32_t levels = primary != nullptr ? std::max(0, primary->maxLevel) : 0;
    size_t position[2] = {0, 0};
    std::int32_t built[2] = {0, 0};
    std::unordered_map<int, std::int32_t> builtOfStat;
    for (std::int32_t level = 0; level < levels; ++level) {
        Level& rung = _perksByLevel.emplace_back();
        for (PerkTierType tier : Tiers) {
            const size_t t = static_cast<size_t>(tier);
            const std::vector<PerkSettings>& list = _local->GetPerksOfTier(tier);
            const PerkTierSettingsRemote* settings = remote->GetForTier(tier);
            if (list.empty() || settings == nullptr) continue;
            const std::int32_t from = settings->levelToStartFrom;
            const bool due = level >= from && (settings->periodicity == 0 ? level == from
                                                                          : (level - from) % settings->periodicity == 0);
            if (due) {
                const PerkSettings& local = list[position[t]];
                Perk perk;
                perk.Settings = &local;
                perk.Level = level;
                perk.Tier = settings->tier;
                perk.StatType = local._perkStatType;
                perk.Price = ItemTypeAmountPair(PriceItem(settings->priceType),
                                                settings->basePrice + built[t] * settings->priceAmount);
                if (const PerkStatSettings* stat = _local->GetStat(local._perkStatType)) {
                    perk.Name = stat->_name;
                    perk.Description = stat->_description;
                }
                const PerkStatSettingsRemote* values = remote->GetForStat(local._perkStatType);
                std::int32_t& ofStat = builtOfStat[static_cast<int>(local._perkStatType)];
                if (values != nullptr)
                    perk.StatValueDelta =
                        ofStat == 0 ? values->defaultValue : values->valueIncreasePerLevel * static_cast<float>(local._count);
                if (std::find(_priceItems.begin(), _priceItems.end(), perk.Price.Id()) == _priceItems.end())
                    _priceItems.push_back(perk.Price.Id());
                rung.push_back(std::move(perk));
                ++position[t];
                ++built[t];
                ++ofStat;
            }
            if (position[t] >= list.size()) position[t] = 0;
        }
    }
}

void PerksModel::CreateStats() {
    for (PerkStat& stat : _currentStats) stat.Value = 0.0f;
    const std::int32_t top = _data.TierLevel(PerkTierType::Primary);
    for (std::int32_t level = 0; level <= top && level < LevelsCount(); ++level)
        for (const Perk& perk : _perksByLevel[static_cast<size_t>(level)])
            if (_data.TierLevel(perk.Tier) >= perk.Level) ApplyPerk(perk);
}

void PerksModel::ApplyPerk(const Perk& perk) {
    for (PerkStat& stat : _currentStats)
        if (stat.Type == perk.StatType) stat.IncreaseValue(Rounded(perk.StatValueDelta));
}

const Perk* PerksModel::PerkAt(std::int32_t level, PerkTierType tier) const {
    if (level < 0 || level >= LevelsCount()) return nullptr;
    for (const Perk& perk : _perksByLevel[static_cast<size_t>(level)])
        if (perk.Tier == tier) return &perk;
    return nullptr;
}

const Perk* PerksModel::GetNextPerkOfSameTier(std::int32_t level, PerkTierType tier) const {
    for (std::int32_t next = std::max(0, level + 1); next < LevelsCount(); ++next)
        if (const Perk* perk = PerkAt(next, tier)) return perk;
    return nullptr;
}

const Perk* PerksModel::GetPreviousPerkOfSameTier(std::int32_t level, PerkTierType tier) const {
    for (std::int32_t previous = std::min(level, LevelsCount()) - 1; previous >= 0; --previous)
        if (const Perk* perk = PerkAt(previous, tier)) return perk;
    return nullptr;
}

bool PerksModel::CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const {
    if (_data.TierLevel(perk.Tier) >= perk.Level) return false;
    if (perk.Tier != PerkTierType::Primary) {
        const Perk* primary = PerkAt(perk.Level, PerkTierType::Primary);
        if (primary == nullptr || _data.TierLevel(PerkTierType::Primary) < primary->Level) return false;
    }
    if (checkEnoughResources && !_inventory.HasEnough(perk.Price.Id(), perk.Price.Amount())) return false;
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
    _inventory.Remove(perk.Price, UnlockSource);
    _data.SetTierLevel(perk.Tier, perk.Level);
    ApplyPerk(perk);
    _data.Save();
    PerkUnlocked.Raise(perk);
    return true;
}

const PerkStat& PerksModel::GetStat(PerkStatType type) const {
    for (const PerkStat& stat : _currentStats)
        if (stat.Type == type) return stat;
    return _currentStats.front();
}

}  // namespace Tundralis
