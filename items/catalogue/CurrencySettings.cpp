/*
 * Reads the currency's display flags and the task that unlocks its visibility, after the fields
 * that ItemSettings reads for every kind of item.
 */
#include "items/catalogue/CurrencySettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void CurrencySettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _isRenewable = fields.Bool("_isRenewable");
    _isExcludedFromDisplay = fields.Bool("_isExcludedFromDisplay");
    _isLockedVisibilityByTask = fields.Bool("_isLockedVisibilityByTask");
    _taskToUnlockVisibility = fields.String("_taskToUnlockVisibility");
}

}  // namespace Tundralis
