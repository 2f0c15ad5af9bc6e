#pragma once

namespace Tundralis {

// The crafters of the scenes; the values are scene data. -1 stands for none.
enum class CrafterId : int {
    None = -1,
};

}  // namespace Tundralis
