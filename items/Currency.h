/*
 * Extends Item with flags read straight from the currency's settings record, so an instance stores
 * nothing about display and holds only its counters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/Item.h"
#include "items/catalogue/CurrencySettings.h"

namespace Tundralis {

// A counted currency; the resource bar reads its display flags.
class Currency : public Item {
public:
    Currency(const CurrencySettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected,
             bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew), _currencySettings(settings) {}

    bool IsRenewable() const { return _currencySettings.IsRenewable(); }
    bool IsExcludedFromDisplay() const { return _currencySettings.IsExcludedFromDisplay(); }
    bool IsLockedVisibilityByTask() const { return _currencySettings.IsLockedVisibilityByTask(); }
    const std::string& TaskToUnlockVisibility() const { return _currencySettings.TaskToUnlockVisibility(); }

private:
    // Refers to the same record as the base, kept under its own type so the flags need no cast;
    // the record must outlive this object.
    const CurrencySettings& _currencySettings;
};

}  // namespace Tundralis
