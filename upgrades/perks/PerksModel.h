#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hud/IPerkUnlocks.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "player/IPerkStats.h"
#include "spine/models/ModelBase.h"
#include "upgrades/perks/Perk.h"
#include "upgrades/perks/PerksModelData.h"

namespace Engine {
class Component;
}

namespace Tundralis {

class InventoryModel;
class PerksRemoteTable;
class PerksSettings;

// The ladder of perks: built at load from the local list (which perk of which
// stat comes next per tier) and the remote tiers (levels, prices, values); it
// keeps the highest unlocked level per tier, sums each stat's bonus and
// unlocks the next perk when it is paid for.
class PerksModel final : public ModelBase, public IPerkStats, public IPerkUnlocks {
public:
    static inline const char* const NoPrimaryPerksMessage = "Primary perks count = 0 in the local settings.";
    static inline const char* const UnlockSource = "PerkUnlock";
    // A remote ladder longer than this is cut to it (logged): every level is
    // built at load and kept for the whole run.
    static constexpr std::int32_t MaxLevelsCount = 10000;
    static inline const char* const TooManyLevelsMessage = "Perk ladder of {0} levels is cut to {1}.";

    // One ladder level: at most one perk per tier.
    using PerksOfLevel = Engine::OrderedMap<PerkTierType, Perk>;
    using StatTable = Engine::OrderedMap<PerkStatType, PerkStat>;

    using RemoteTable = std::function<const PerksRemoteTable*()>;
    // Either settings may be missing: the ladder then is empty. The remote
    // table is asked for when the data loads (the remote settings come later
    // than the persistent models).
    PerksModel(InventoryModel& inventory, const PerksSettings* local, RemoteTable remote);

    Engine::Event<const Perk&> PerkUnlocked;
    // A perk's cell was tapped; the view is the cell.
    Engine::Event<const Perk&, Engine::Component*> PerkClicked;

    ModelDataBase& SaveableData() override { return _data; }
    void OnDataLoaded() override;

    bool TryUnlockPerk(const Perk& perk);
    bool CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const;
    bool CanPerkBeUnlocked(PerkTierType tier) const override;
    bool IsPerkTierPriceResource(ItemId id) const override;
    std::int32_t GetLastUnlockedPerkLevel(PerkTierType tier) const { return _data.TierLevel(tier); }
    // The perk of the tier at the lowest level above / highest level below; null when none.
    const Perk* GetNextPerkOfSameTier(const Perk& perk) const { return GetNextPerkOfSameTier(perk.Level, perk.Tier); }
    const Perk* GetNextPerkOfSameTier(std::int32_t level, PerkTierType tier) const;
    const Perk* GetPreviousPerkOfSameTier(const Perk& perk) const {
        return GetPreviousPerkOfSameTier(perk.Level, perk.Tier);
    }
    const Perk* GetPreviousPerkOfSameTier(std::int32_t level, PerkTierType tier) const;
    // A perk of the tier at the level; null when the level holds none.
    const Perk* PerkAt(std::int32_t level, PerkTierType tier) const;
    const PerkStat& GetStat(PerkStatType type) const;
    float GetStatValue(PerkStatType type) const override { return GetStat(type).Value; }
    void HandlePerkClicked(const Perk& perk, Engine::Component* view) { PerkClicked.Raise(perk, view); }

    // Every tier and every stat, in enum order.
    static const std::vector<PerkTierType>& AllTierTypes();
    static const std::vector<PerkStatType>& AllStatTypes();
    static constexpr std::int32_t TiersCount() { return 2; }
    const std::vector<PerksOfLevel>& PerksByLevel() const { return _perksByLevel; }
    // Every stat has an entry, in enum order.
    const StatTable& CurrentStats() const { return _currentStats; }
    const PerksModelData::TierLevelTable& TierLevels() const { return _data.TierLevels(); }
    std::int32_t LevelsCount() const { return static_cast<std::int32_t>(_perksByLevel.size()); }

private:
    void CreatePerks();
    void CreateStats();
    void ApplyPerk(const Perk& perk);

    InventoryModel& _inventory;
    const PerksSettings* _local;
    RemoteTable _remote;
    std::vector<ItemId> _priceItems;
    PerksModelData _data;
    std::vector<PerksOfLevel> _perksByLevel;
    StatTable _currentStats;
};

}  // namespace Tundralis
