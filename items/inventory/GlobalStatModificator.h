/*
 * Holds one owned modifier: the stat it raises, copied from its settings at construction, and two
 * separate counters. The stats manager sums only the stat level, so raising the level alone
 * changes no stat. Nothing here marks the holder dirty or refreshes the manager; whoever changes a
 * counter has to do both.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/Item.h"
#include "items/catalogue/GlobalStatModificatorSettings.h"
#include "items/inventory/IGlobalStatModificator.h"

namespace Tundralis {

// A modifier with a level and the amount it adds to its stat.
class GlobalStatModificator : public Item, public IGlobalStatModificator {
public:
    GlobalStatModificator(const GlobalStatModificatorSettings& settings, std::int32_t amount, std::int64_t totalReceived,
                          bool wasEverCollected, bool isNew, std::int32_t level, std::int32_t statLevel)
        : Item(settings, amount, totalReceived, wasEverCollected, isNew),
          _globalStat(settings.GlobalStat()),
          _level(level),
          _statLevel(statLevel) {}

    // The return type is written in full because the method's own name hides the enum inside this
    // class.
    Tundralis::GlobalStat GlobalStat() const override { return _globalStat; }
    std::int32_t Level() const override { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }
    void IncreaseLevel() override { ++_level; }
    std::int32_t StatLevel() const { return _statLevel; }
    void SetStatLevel(std::int32_t statLevel) { _statLevel = statLevel; }
    void IncreaseStatLevel(std::int32_t value) { _statLevel += value; }
    // "<stat> Level:<level> StatLevel:<stat level>"
    std::string ToString() const;

private:
    Tundralis::GlobalStat _globalStat;
    std::int32_t _level;
    std::int32_t _statLevel;
};

}  // namespace Tundralis
