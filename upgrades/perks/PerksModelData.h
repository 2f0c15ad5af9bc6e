#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hud/IPerkUnlocks.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The highest unlocked ladder level of each perk tier (-1: none), saved as
// "PerkTierLevel_<tier>".
class PerksModelData final : public ModelDataBase {
public:
    using TierLevelTable = Engine::OrderedMap<PerkTierType, std::int32_t>;

    PerksModelData();

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::PerksModel; }
    // Every tier has an entry, in enum order.
    const TierLevelTable& TierLevels() const { return _tierLevels; }
    std::int32_t TierLevel(PerkTierType tier) const;
    void SetTierLevel(PerkTierType tier, std::int32_t level);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    TierLevelTable _tierLevels;
    std::array<std::string, 2> _keys;
};

}  // namespace Tundralis
