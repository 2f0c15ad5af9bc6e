/*
 * Fills the title and the item cells once, in the constructor, from the object found by GUID;
 * without an object or its data both stay empty.
 */
#include "upgrades/stateful/StatefullObjectApplyItemsViewModel.h"

#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"
#include "upgrades/stateful/StatefulObjectItemViewModel.h"

namespace Tundralis {

StatefullObjectApplyItemsViewModel::StatefullObjectApplyItemsViewModel(const std::string& objectGuid,
                                                                       const StatefulObjectWindowContext& context) {
    StateChangeableObject* object = StatfullObjectCompletionTimeProvider::Find(objectGuid);
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    if (data == nullptr) return;
    _title = data->Settings().Name();
    for (const auto& required : data->RequiredItems())
        _itemsViewModels.push_back(std::make_shared<StatefulObjectItemViewModel>(objectGuid, context, required.first));
}

void StatefullObjectApplyItemsViewModel::Dispose() {
    // Disposed cells stay in the list, and the destructor calls this again, so a cell's Dispose
    // may run twice.
    for (const auto& cell : _itemsViewModels)
        if (cell != nullptr) cell->Dispose();
}

}  // namespace Tundralis
