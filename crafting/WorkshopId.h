#pragma once

namespace Tundralis {

// The workshops of the crafters; the values are scene data.
enum class WorkshopId : int {
    None = 0,
    Workbench_Axe = 1,
    Workbench_Shovel = 11,
};

}  // namespace Tundralis
