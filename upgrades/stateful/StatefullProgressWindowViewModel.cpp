/*
 * Feeds the shared timer view model from an object looked up once, whose state and times are read
 * afresh on each ReadTimer call.
 */
#include "upgrades/stateful/StatefullProgressWindowViewModel.h"

#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectData.h"
#include "upgrades/StatfullObjectCompletionTimeProvider.h"

namespace Tundralis {

StatefullProgressWindowViewModel::StatefullProgressWindowViewModel(const std::string& objectGuid, TimeModel& time)
    : TimerProgressViewModel(time), _object(StatfullObjectCompletionTimeProvider::Find(objectGuid)) {
    if (const StatefullObjectData* data = _object ? _object->ObjectData() : nullptr) _objectIcon = data->Settings().Icon();
    // Comes last, when _object is set: a virtual call from this body reaches this class's
    // ReadTimer, while one from the base constructor would not.
    UpdateValues();
}

bool StatefullProgressWindowViewModel::ReadTimer(std::int64_t& doneTime, float& duration) const {
    const StateChangeableObject* object = _object.Get();
    const StatefullObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
    // Only state 1 has a timer to report; on false both outputs are left untouched.
    if (data == nullptr || object->CurrentStateIndex() != 1) return false;
    doneTime = data->UpgradeDoneTime();
    duration = data->UpgradingDuration();
    return true;
}

}  // namespace Tundralis
