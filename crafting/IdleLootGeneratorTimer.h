#pragma once

#include <cstdint>
#include <string>

namespace Tundralis {

// One idle-loot generator group with its title from the idle-loot settings.
struct IdleLootGeneratorTimer {
    int id = 0;
    std::string title;
    std::int64_t doneTime = 0;  // Unix seconds
    bool isDone = false;
};

}  // namespace Tundralis
