#pragma once

#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One possible loot of a dog's loot cache.
class DiggableLootCacheDrop {
public:
    DiggableLootCacheDrop() = default;
    explicit DiggableLootCacheDrop(std::vector<ItemTypeAmountPair> drop) : _drop(std::move(drop)) {}
    const std::vector<ItemTypeAmountPair>& Drop() const { return _drop; }

private:
    std::vector<ItemTypeAmountPair> _drop;
};

// A loot cache's loot table, rolled once per spawned cache: the usual list,
// and the rare (big) list the dog bed's sniffing upgrade gives a chance of.
class DiggableLootCacheDropBundle {
public:
    static constexpr const char* NoDropsError =
        "[DiggableLootCacheDropBundle] No drops available in DiggableLootCacheDropBundle. Setup them in config. "
        "Returning empty drop.";
    // A developer switch: every roll takes the rare list. Survives a reload of the game.
    static inline bool OverrideSpawnChance = false;

    // {"_basePossibleDrops": [{"_drop": [{"_id", "_amount"}]}], "_bigPossibleDrops": [...]}
    void ReadFields(const Engine::FieldReader& fields);
    void Set(std::vector<DiggableLootCacheDrop> basePossibleDrops, std::vector<DiggableLootCacheDrop> bigPossibleDrops);

    // One entry of the list the chance picks (the rare one below chance/100,
    // the usual one otherwise or when the rare one is empty); amounts grow
    // by the multiplier in percent, rounded up, unless it is exactly 1 (no
    // upgrade). An empty table logs and gives an empty, not rare, list.
    std::vector<ItemTypeAmountPair> GetDropBasedOnChances(bool& isRareDrop, float baseVsBigChanceInPercents,
                                                          float dropAmountMultiplierInPercent) const;

    const std::vector<DiggableLootCacheDrop>& BasePossibleDrops() const { return _basePossibleDrops; }
    const std::vector<DiggableLootCacheDrop>& BigPossibleDrops() const { return _bigPossibleDrops; }

private:
    std::vector<DiggableLootCacheDrop> _basePossibleDrops;
    std::vector<DiggableLootCacheDrop> _bigPossibleDrops;
};

}  // namespace Tundralis
