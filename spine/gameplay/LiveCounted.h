#pragma once

#include <atomic>

namespace Tundralis::Gameplay {

// Counts the objects of an interface the scene context searches the scenes
// for: with none alive in the process a search cannot find any and is
// skipped (the loading frames ask for them many times).
template <typename Interface>
class LiveCounted {
public:
    static int LiveCount() { return _live.load(std::memory_order_relaxed); }

protected:
    LiveCounted() { _live.fetch_add(1, std::memory_order_relaxed); }
    LiveCounted(const LiveCounted&) { _live.fetch_add(1, std::memory_order_relaxed); }
    LiveCounted& operator=(const LiveCounted&) = default;
    ~LiveCounted() { _live.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<int> _live{0};
};

}  // namespace Tundralis::Gameplay
