#pragma once

#include <string_view>

namespace Tundralis {

// The latest reached story task as the SDK-facing model reads it. The texts
// are the task's own and are valid only during the call they are passed to.
struct ReachedTask {
    int index = -1;         // its place in its scene's task sequence
    std::string_view guid;  // its asset's GUID
    std::string_view name;  // its asset's name, for logs
};

}  // namespace Tundralis
