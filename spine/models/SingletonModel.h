#pragma once

#include <memory>
#include <mutex>

#include "spine/models/ModelBase.h"

namespace Tundralis {

// The base of a model that exists once per process, created on first use and
// kept across whole-game reloads. T keeps its constructor private and
// befriends SingletonModel<T>.
template <typename T>
class SingletonModel : public ModelBase {
public:
    static T& Instance() {
        if (!_instance) {
            std::lock_guard<std::mutex> lock(Lock());
            if (!_instance) _instance.reset(new T());
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }
    // Ends the instance (host shutdown, tests); the next Instance() makes a new one.
    static void DestroyInstance() {
        std::lock_guard<std::mutex> lock(Lock());
        _instance.reset();
    }

protected:
    SingletonModel() = default;

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Tundralis
