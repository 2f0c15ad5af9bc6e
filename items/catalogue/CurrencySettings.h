#pragma once

#include <string>

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A currency: what the resource bar shows and when.
class CurrencySettings : public ItemSettings {
public:
    ENGINE_CLASS(CurrencySettings, ItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    // Regenerates over time.
    bool IsRenewable() const { return _isRenewable; }
    bool IsExcludedFromDisplay() const { return _isExcludedFromDisplay; }
    bool IsLockedVisibilityByTask() const { return _isLockedVisibilityByTask; }
    // The GUID of the story task after which the currency is shown; empty for none.
    const std::string& TaskToUnlockVisibility() const { return _taskToUnlockVisibility; }

private:
    bool _isRenewable = false;
    bool _isExcludedFromDisplay = false;
    bool _isLockedVisibilityByTask = false;
    std::string _taskToUnlockVisibility;
};

}  // namespace Tundralis
