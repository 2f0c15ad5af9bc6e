#pragma once

#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The base-level upgrades' saved group: the acquired upgrade items in order,
// the trader workshops already seen, the last base level whose unlocks were
// applied and the acquire order of the items.
class BaseLevelUpgradesModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::BaseLevelUpgrades; }

    std::vector<ItemId> _ownedBaseLevelUpgrades;
    std::vector<WorkshopId> _seenBaseLevelUpgradeWorkshops;
    int _lastAppliedBaseLevel = 0;
    Engine::OrderedMap<ItemId, int> _baseLevelUpgradeAcquireRegistry;
    int _nextAcquireIndex = 0;

    std::string OwnedJson() const;
    std::string SeenJson() const;
    std::string AcquireOrderJson() const;
    // The same texts appended to `out`.
    void AppendOwnedJson(std::string& out) const;
    void AppendSeenJson(std::string& out) const;
    void AppendAcquireOrderJson(std::string& out) const;
    // Each replaces its list; a text that does not parse leaves it empty (logged
    // naming the key); an entry that names nothing is skipped (logged).
    void ReadOwned(const std::string& text);
    void ReadSeen(const std::string& text);
    void ReadAcquireOrder(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    // The texts a save writes, kept so unchanged ones cost no allocation.
    std::string _ownedText;
    std::string _seenText;
    std::string _acquireOrderText;
};

}  // namespace Tundralis
