/*
 * Looks up an object's settings by GUID and hands their icon and name to the base view model as
 * strings.
 */
#include "upgrades/stateful/StatefullObjectUpdateCompletedViewModel.h"

#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

namespace {

// Having no object and having no data both come out as null, which the private constructor turns
// into empty strings.
const StateChangeableObjectSettings* StatefullCompletedSettingsOf(const std::string& objectGuid) {
    StateChangeableObject* object = StatfullObjectCompletionTimeProvider::Find(objectGuid);
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    return data != nullptr ? &data->Settings() : nullptr;
}

}  // namespace

// Delegates so that one lookup serves both base arguments; the pointer is not kept afterwards.
StatefullObjectUpdateCompletedViewModel::StatefullObjectUpdateCompletedViewModel(const std::string& objectGuid)
    : StatefullObjectUpdateCompletedViewModel(StatefullCompletedSettingsOf(objectGuid)) {}

StatefullObjectUpdateCompletedViewModel::StatefullObjectUpdateCompletedViewModel(const StateChangeableObjectSettings* settings)
    : ObjectUpdateCompletedViewModel(settings != nullptr ? settings->Icon() : std::string(),
                                     settings != nullptr ? settings->Name() : std::string()) {}

}  // namespace Tundralis
