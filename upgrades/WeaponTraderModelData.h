#pragma once

#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The weapon trader's saved group: the upgrade workshops already seen, the
// snipers seen equipped, and the order in which weapons were first acquired.
// Enumerations are written by name.
class WeaponTraderModelData final : public ModelDataBase {
public:
    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::WeaponTraderModel; }

    // Sets kept in insertion order (the order carries no meaning).
    std::vector<WorkshopId> _seenUpgradeWorkshops;
    std::vector<ItemId> _seenSniperWorkshops;
    Engine::OrderedMap<ItemId, int> _weaponAcquireRegistry;
    int _nextAcquireIndex = 0;

    void AppendSeenUpgradesJson(std::string& out) const;
    void AppendSeenSnipersJson(std::string& out) const;
    void AppendAcquireOrderJson(std::string& out) const;
    // An empty text leaves the part empty; a name that is no member of its
    // enumeration is dropped and the rest read; a text that does not parse is logged.
    void ReadSeenUpgrades(const std::string& text);
    void ReadSeenSnipers(const std::string& text);
    void ReadAcquireOrder(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    // The texts a save writes, kept so a save allocates nothing once they have grown.
    std::string _seenUpgradesText;
    std::string _seenSnipersText;
    std::string _acquireOrderText;
};

}  // namespace Tundralis
