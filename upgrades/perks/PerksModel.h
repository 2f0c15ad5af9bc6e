#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "upgrades/IPerkStats.h"
#include "upgrades/IPerkUnlocks.h"
#include "upgrades/perks/Perk.h"
#include "upgrades/perks/PerksModelData.h"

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

    using RemoteTable = std::function<const PerksRemoteTable*()>;
    // Either settings may be missing: the ladder then is empty. The remote
    // table is asked for when the data loads (the remote settings come later
    // than the persistent models).
    PerksModel(InventoryModel& inventory, const PerksSettings* local, RemoteTable remote);

    Engine::Event<const Perk&> PerkUnlocked;

    ModelDataBase& SaveableData() override { return _data; }
    void OnDataLoaded() override;

    bool TryUnlockPerk(const Perk& perk);
    bool CanPerkBeUnlocked(const Perk& perk, bool checkEnoughResources) const;
    bool CanPerkBeUnlocked(PerkTierType tier) const override;
    bool IsPerkTierPriceResource(ItemId id) const override;
    std::int32_t GetLastUnlockedPerkLevel(PerkTierType tier) const { return _data.TierLevel(tier); }
    const Perk* GetNextPerkOfSameTier(std::int32_t level, PerkTierType tier) const;
    const Perk* GetPreviousPerkOfSameTier(std::int32_t level, PerkTierType tier) const;
    // A perk of the tier at the level; null when the level holds none.
    const Perk* PerkAt(std::int32_t level, PerkTierType tier) const;
    const PerkStat& GetStat(PerkStatType type) const;
    float GetStatValue(PerkStatType type) const override { return GetStat(type).Value; }

    std::int32_t LevelsCount() const { return static_cast<std::int32_t>(_perksByLevel.size()); }
    static constexpr std::int32_t TiersCount() { return 2; }

private:
    using Level = std::vector<Perk>;  // at most one perk per tier

    void CreatePerks();
    void CreateStats();
    void ApplyPerk(const Perk& perk);

    InventoryModel& _inventory;
    const PerksSettings* _local;
    RemoteTable _remote;
    std::vector<ItemId> _priceItems;
    PerksModelData _data;
    std::vector<Level> _perksByLevel;
    std::vector<PerkStat> _currentStats;
};

}  // namespace Tundralis
