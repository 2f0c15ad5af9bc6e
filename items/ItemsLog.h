#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tundralis {

// Where the items library reports misuse and missing data: the framework
// logger (silent by design) and, when set, one listener that tests and
// developer tools attach. The listener survives a whole-game reload.
class ItemsLog {
public:
    static void Error(std::string_view text);
    // Null clears it.
    static void SetListener(std::function<void(const std::string&)> listener);
};

}  // namespace Tundralis
