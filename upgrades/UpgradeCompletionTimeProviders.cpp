/*
 * Reads the time an upgrade completes from the matching model on every call, with 0 standing for
 * no data or record.
 */
#include "upgrades/ObjectUpgradeCompletionTimeProvider.h"
#include "upgrades/ProgressableUpgradeCompletionTimeProvider.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/UpgradableObjectsModel.h"

namespace Tundralis {

std::int64_t ObjectUpgradeCompletionTimeProvider::GetCompletionTimeStamp() const {
    // True marks a missing object as expected, so asking for one is not logged as an error.
    const UpgradableObjectData* object = _model.Data().GetUpgradableObject(_id, true);
    return object != nullptr ? object->UpgradeDoneTime() : 0;
}

std::int64_t ProgressableUpgradeCompletionTimeProvider::GetCompletionTimeStamp() const {
    const UpgradingProgressableSerializable* record = _model.GetUpgradingProgressable(_id);
    return record != nullptr ? record->DoneTime() : 0;
}

}  // namespace Tundralis
