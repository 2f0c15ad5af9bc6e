#pragma once

#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/ItemHandOverCell.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Tundralis {

class UpgradableObjectsModel;

// One hand-over cell of an upgradable object: it follows the object's
// hand-overs and the inventory; what it takes leaves with the object's source
// ("UpgradeObject_" + its name).
class ItemViewModel final : public ItemHandOverCell {
public:
    ItemViewModel(const UpgradeObjectWindowContext& context, UpgradableObjectId objectId, ItemId itemId);
    ~ItemViewModel() override { Dispose(); }

    void Dispose() override;

protected:
    void ReadObject(int& applied, int& required) const override;
    bool PutIn(int amount) override;

private:
    UpgradableObjectsModel* _objects;
    UpgradableObjectId _objectId;
    Engine::Subscription _itemChanged;
    Engine::Subscription _itemApplied;
};

}  // namespace Tundralis
