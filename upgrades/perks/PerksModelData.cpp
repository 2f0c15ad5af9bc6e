/*
 * Keeps the highest unlocked level of each perk tier and moves it to and from the save. The
 * constructor gives both tiers an entry and a save key, ProvideUpdates hands the levels over under
 * those keys, and OnDataLoaded reads the same keys back, so the key format must stay stable for
 * existing saves to load.
 */
#include "upgrades/perks/PerksModelData.h"

#include <algorithm>

#include "framework/save/DataKeysHelper.h"

namespace Tundralis {

namespace {
// Each value indexes the two-slot _keys, so a new tier needs a larger array there.
constexpr PerkTierType PerksModelDataTiers[] = {PerkTierType::Primary, PerkTierType::Secondary};
}  // namespace

PerksModelData::PerksModelData() {
    for (PerkTierType tier : PerksModelDataTiers) {
        _tierLevels.insert(tier, -1);
        _keys[static_cast<size_t>(tier)] = Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::PerkTierLevel_) +
                                           std::to_string(static_cast<int>(tier));
    }
}

std::int32_t PerksModelData::TierLevel(PerkTierType tier) const {
    auto found = _tierLevels.find(tier);
    return found != _tierLevels.end() ? found->second : -1;
}

void PerksModelData::SetTierLevel(PerkTierType tier, std::int32_t level) { _tierLevels.insert_or_assign(tier, level); }

void PerksModelData::ProvideUpdates() {
    for (PerkTierType tier : PerksModelDataTiers) AddUpdate(_keys[static_cast<size_t>(tier)], TierLevel(tier), true);
}

void PerksModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // A level below -1 only comes from a broken save: it reads as nothing unlocked.
    for (PerkTierType tier : PerksModelDataTiers)
        SetTierLevel(tier, std::max(-1, data.GetInt(_keys[static_cast<size_t>(tier)], -1, false)));
}

}  // namespace Tundralis
