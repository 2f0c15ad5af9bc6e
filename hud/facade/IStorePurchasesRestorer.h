#pragma once

namespace Tundralis {

// Asks the store again for what was bought earlier, as the settings window's
// restore-purchases button does (StoreModel implements it).
class IStorePurchasesRestorer {
public:
    virtual ~IStorePurchasesRestorer() = default;
    virtual void RestorePurchases() = 0;
};

}  // namespace Tundralis
