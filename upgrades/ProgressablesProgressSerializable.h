#pragma once

#include <string>
#include <vector>

#include "upgrades/ProgressableProgressSerializable.h"

namespace Tundralis {

// The saved value under "ProgressablesProgress":
// {"_progressables":[{"_id":...,"_currentLevel":...},...]}.
struct ProgressablesProgressSerializable {
    std::vector<ProgressableProgressSerializable> _progressables;

    // Compact, fields in their order, appended to `out`.
    void AppendJson(std::string& out) const;
};

}  // namespace Tundralis
