#pragma once

#include <cstdint>
#include <string>

namespace Tundralis {

// One running progressable upgrade with its title from the progressables settings.
struct ProgressableUpgradeTimer {
    int id = 0;
    std::string title;
    int targetLevel = 0;
    std::int64_t doneTime = 0;  // Unix seconds
    bool isDone = false;
};

}  // namespace Tundralis
