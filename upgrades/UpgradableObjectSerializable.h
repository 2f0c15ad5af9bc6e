#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"

namespace Tundralis {

// One upgradable object's saved record under "Fixable_<scene>_<id>":
// {"_collection":[{"_id":...,"_amount":...}],"_upgradeDoneTime":...,"_level":...,"_upgradableObjectState":...}.
struct UpgradableObjectSerializable {
    std::vector<ItemTypeAmountPair> _collection;  // the items handed over
    std::int64_t _upgradeDoneTime = 0;
    int _level = 0;
    int _upgradableObjectState = 0;

    // Compact, fields in their order, appended to `out`.
    void AppendJson(std::string& out) const;
};

}  // namespace Tundralis
