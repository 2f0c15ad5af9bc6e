#pragma once

#include <memory>
#include <vector>

#include "items/catalogue/GlobalStatModificatorSettings.h"
#include "items/catalogue/IBaseLevelUnlock.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A base-level upgrade (furniture and fittings of the base) and what owning
// it unlocks. The unlock kinds belong to the base upgrades; they are made by
// their authored "$type". The object the camera shows belongs to the base
// upgrades as well.
class BaseLevelUpgradeItemSettings : public GlobalStatModificatorSettings {
public:
    ENGINE_CLASS(BaseLevelUpgradeItemSettings, GlobalStatModificatorSettings)
    // Shared with every owned upgrade made from these settings.
    using UnlockList = std::vector<std::shared_ptr<const IBaseLevelUnlock>>;

    // `_unlocksOnPurchase` [{"$type", "fields"}]; an entry of a type that is
    // no registered unlock is logged and left out.
    void ReadFields(const Engine::FieldReader& fields) override;

    const UnlockList& UnlocksOnPurchase() const { return _unlocksOnPurchase; }
    // For settings made in code.
    void SetUnlocksOnPurchase(UnlockList unlocks) { _unlocksOnPurchase = std::move(unlocks); }

private:
    UnlockList _unlocksOnPurchase;
};

}  // namespace Tundralis
