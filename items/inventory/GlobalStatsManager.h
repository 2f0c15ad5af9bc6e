#pragma once

#include <cstdint>
#include <string>

#include "items/ItemId.h"
#include "items/inventory/GlobalStat.h"
#include "items/inventory/IGlobalStatsManager.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

class GlobalStatModificator;
class GlobalStatModifiersHolder;
class IGlobalStatModificator;

// Computes the global stats from the owned modifiers and announces changes.
class GlobalStatsManager final : public IGlobalStatsManager {
public:
    explicit GlobalStatsManager(GlobalStatModifiersHolder& holder) : _holder(holder) {}

    Engine::Event<> StatsChanged;
    Engine::Event<ItemId> ModificatorCreated;

    // A new modifier (new, added), then a refresh; ModificatorCreated also when none could be made.
    IGlobalStatModificator* CreateModificator(const std::string& source, ItemId id);
    GlobalStatModificator* GetGlobalStatModificator(ItemId id) const;
    bool HasGlobalStatModificator(ItemId id) const;
    void SetDirty(ItemId id, bool dirty);
    // The last computed value; 0 before any computation.
    std::int32_t GetGlobalStatValue(GlobalStat stat) const;
    void RefreshStats();
    void CalculateAllStats() override;
    std::int32_t Calculate(GlobalStat stat) const;
    // The stat levels of every base-level modifier, rounded half to even through a float.
    std::int32_t CalculateBaseLevel() const;

private:
    GlobalStatModifiersHolder& _holder;
    Engine::OrderedMap<GlobalStat, std::int32_t> _stats;
};

}  // namespace Tundralis
