#pragma once

#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {

// The level of one progressable upgraded at least once, as saved.
struct ProgressableProgressSerializable {
    ProgressableId _id{};
    int _currentLevel = 1;
};

}  // namespace Tundralis
