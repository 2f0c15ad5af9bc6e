#pragma once

namespace Tundralis {

// The workshops of the crafters; the values are scene data.
enum class WorkshopId : int {
    None = 0,
};

}  // namespace Tundralis
