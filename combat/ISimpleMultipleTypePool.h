#pragma once

#include "platform/async/Task.h"

namespace Tundralis::Gameplay {

// The scene's pool of spawnable objects of several types (SimpleMultipleTypePool
// implements it and takes the Current slot while it lives).
class ISimpleMultipleTypePool {
public:
    virtual ~ISimpleMultipleTypePool() = default;
    // Creates the pool's instances, that many per frame.
    virtual Engine::Task<void> PrewarmAsync(int instancesPerFrame) = 0;

    // The live scene's pool; null when the scene has none.
    static ISimpleMultipleTypePool* Current() { return Slot(); }
    static void SetCurrent(ISimpleMultipleTypePool* pool) { Slot() = pool; }

private:
    static ISimpleMultipleTypePool*& Slot() {
        // Set by the pool of the live scene; nothing survives a reload.
        static ISimpleMultipleTypePool* current = nullptr;
        return current;
    }
};

}  // namespace Tundralis::Gameplay
