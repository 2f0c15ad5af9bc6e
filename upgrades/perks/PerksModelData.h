#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "spine/models/ModelDataBase.h"
#include "upgrades/IPerkUnlocks.h"

namespace Tundralis {

// The highest unlocked ladder level of each perk tier (-1: none), saved as
// "PerkTierLevel_<tier>".
class PerksModelData final : public ModelDataBase {
public:
    PerksModelData();

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::PerksModel; }
    std::int32_t TierLevel(PerkTierType tier) const { return _tierLevels[Index(tier)]; }
    void SetTierLevel(PerkTierType tier, std::int32_t level) { _tierLevels[Index(tier)] = level; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    static size_t Index(PerkTierType tier) { return static_cast<size_t>(tier); }

    std::array<std::int32_t, 2> _tierLevels{-1, -1};
    std::array<std::string, 2> _keys;
};

}  // namespace Tundralis
