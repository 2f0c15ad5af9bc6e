#pragma once

#include <string>

#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/ItemHandOverCell.h"

namespace Tundralis {

class StateChangeableObject;

// One hand-over cell of a timed state-changeable object: it follows what is
// put into the object (the window rebuilds the cells when the inventory
// changes); what it takes leaves with the source "SimpleUpgradableObject"
// followed by the object's GUID.
class StatefulObjectItemViewModel final : public ItemHandOverCell {
public:
    static constexpr const char* SourcePrefix = "SimpleUpgradableObject";

    StatefulObjectItemViewModel(const std::string& objectGuid, const StatefulObjectWindowContext& context, ItemId itemId);
    ~StatefulObjectItemViewModel() override { Dispose(); }

    void Dispose() override;

protected:
    void ReadObject(int& applied, int& required) const override;
    bool PutIn(int amount) override;

private:
    std::string _objectGuid;
    Engine::Ref<StateChangeableObject> _object;
    Engine::Subscription _itemsApplied;
};

}  // namespace Tundralis
