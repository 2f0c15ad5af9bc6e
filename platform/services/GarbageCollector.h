#pragma once

namespace Engine {

// The runtime's full garbage collection. C++ frees memory as it goes, so a
// collection only counts itself (host diagnostics, tests).
class GarbageCollector {
public:
    static void Collect();
    static int CollectionCount();
    static void Reset();
};

}  // namespace Engine
