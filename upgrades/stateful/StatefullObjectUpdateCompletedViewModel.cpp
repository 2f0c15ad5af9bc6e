#include "upgrades/stateful/StatefullObjectUpdateCompletedViewModel.h"

#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

StatefullObjectUpdateCompletedViewModel::StatefullObjectUpdateCompletedViewModel(const std::string& objectGuid) {
    StateChangeableObject* object = StatfullObjectCompletionTimeProvider::Find(objectGuid);
    if (const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr) {
        _objectIcon = data->Settings().Icon();
        _labelText = data->Settings().Name();
    }
}

}  // namespace Tundralis
