#pragma once

#include <string>
#include <vector>

#include "upgrades/UpgradingProgressableSerializable.h"

namespace Tundralis {

// The saved value under "UpgradingProgressables":
// {"_progressables":[{"_id":...,"_targetLevel":...,"_doneTime":...,"_isDone":...},...]}.
struct UpgradingProgressablesSerializable {
    std::vector<UpgradingProgressableSerializable> _progressables;

    // Compact, fields in their order, appended to `out`.
    void AppendJson(std::string& out) const;
};

}  // namespace Tundralis
