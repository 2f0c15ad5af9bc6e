/*
 * Reads a loot table of two lists from config and draws one entry from it per call. ReadFields
 * fills both lists through ReadDrops, and Set replaces them directly. GetDropBasedOnChances then
 * picks a list, picks an entry with equal odds and scales its amounts. The draw is const and
 * leaves the table as it was, so one table can serve many caches.
 */
#include "scavenges/content/DiggableLootCacheDropBundle.h"

#include <cmath>
#include <utility>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Random.h"
#include "tasks/requirements/ItemPairFields.h"

namespace Tundralis {

namespace {

std::vector<DiggableLootCacheDrop> ReadDrops(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<DiggableLootCacheDrop> drops;
    const size_t count = fields.ArraySize(field);
    drops.reserve(count);
    for (size_t i = 0; i < count; ++i)
        drops.emplace_back(Gameplay::Tasks::ItemPairFields::ReadPairs(fields.Element(field, i), "_drop"));
    return drops;
}

}  // namespace

void DiggableLootCacheDropBundle::ReadFields(const Engine::FieldReader& fields) {
    _basePossibleDrops = ReadDrops(fields, "_basePossibleDrops");
    _bigPossibleDrops = ReadDrops(fields, "_bigPossibleDrops");
}

void DiggableLootCacheDropBundle::Set(std::vector<DiggableLootCacheDrop> basePossibleDrops,
                                      std::vector<DiggableLootCacheDrop> bigPossibleDrops) {
    _basePossibleDrops = std::move(basePossibleDrops);
    _bigPossibleDrops = std::move(bigPossibleDrops);
}

std::vector<ItemTypeAmountPair> DiggableLootCacheDropBundle::GetDropBasedOnChances(bool& isRareDrop,
                                                                                   float baseVsBigChanceInPercents,
                                                                                   float dropAmountMultiplierInPercent) const {
    // The override wins before any random number is drawn, and a chance of 0 or less also skips
    // the draw. A chance of 25 takes the rare list when the random value is below 0.25.
    const bool rareRoll = OverrideSpawnChance ||
                          (baseVsBigChanceInPercents > 0.0f && Engine::Random::Value() < baseVsBigChanceInPercents / 100.0f);
    const std::vector<DiggableLootCacheDrop>* taken = rareRoll ? &_bigPossibleDrops : &_basePossibleDrops;
    // The fallback goes one way, from an empty rare list to the usual one.
    if (taken->empty()) taken = &_basePossibleDrops;
    if (taken->empty()) {
        isRareDrop = false;
        Brask::BraskLogger::LogError(NoDropsError);
        return {};
    }
    // Compares the list really used, so a rare roll that fell back to the usual list reports
    // false.
    isRareDrop = taken == &_bigPossibleDrops;
    // The upper bound is exclusive: three entries give index 0, 1 or 2. An entry listed twice is
    // twice as likely.
    const DiggableLootCacheDrop& entry = (*taken)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(taken->size())))];
    // Here 1 stands for no upgrade, not for one percent. Run through the formula below it would
    // give a factor of 1.01 and turn 10 into 11.
    if (dropAmountMultiplierInPercent == 1.0f) return entry.Drop();
    std::vector<ItemTypeAmountPair> grown;
    grown.reserve(entry.Drop().size());
    // With 20 the factor is 1.2, so an amount of 3 becomes 3.6 and is rounded up to 4.
    const float factor = 1.0f + dropAmountMultiplierInPercent / 100.0f;
    for (const ItemTypeAmountPair& pair : entry.Drop())
        grown.emplace_back(pair.Id(), static_cast<int>(std::ceil(factor * static_cast<float>(pair.Amount()))));
    return grown;
}

}  // namespace Tundralis
