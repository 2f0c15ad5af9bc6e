#pragma once

#include <string_view>

namespace Tundralis {

// Where the items library reports misuse and missing data: the framework logger.
class ItemsLog {
public:
    static void Error(std::string_view text);
};

}  // namespace Tundralis
