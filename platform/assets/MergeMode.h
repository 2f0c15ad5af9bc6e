#pragma once

namespace Engine {

// How the answers for several keys of one location query combine.
enum class MergeMode {
    Union = 0,         // a location matching any key
    Intersection = 1,  // a location matching every key
};

}  // namespace Engine
