#pragma once

#include <atomic>

namespace Engine {
class Component;
}

namespace Tundralis::Gameplay::Expeditions {

// A scene's driving path, as the scene context finds it.
class IDrivingPath {
public:
    virtual ~IDrivingPath() { _live.fetch_sub(1, std::memory_order_relaxed); }
    // The path's vehicle; null when it has none.
    virtual Engine::Component* Vehicle() const = 0;
    // How many paths exist in the process: with none, a search of the
    // scenes for one cannot find any and is skipped.
    static int LiveCount() { return _live.load(std::memory_order_relaxed); }

protected:
    IDrivingPath() { _live.fetch_add(1, std::memory_order_relaxed); }
    IDrivingPath(const IDrivingPath&) { _live.fetch_add(1, std::memory_order_relaxed); }
    IDrivingPath& operator=(const IDrivingPath&) = default;

private:
    static inline std::atomic<int> _live{0};
};

}  // namespace Tundralis::Gameplay::Expeditions
