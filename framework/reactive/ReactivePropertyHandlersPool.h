#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ReactivePropertyHandler.h"

namespace Brask::Reactive {

// The one process-wide pool of bindings. It owns every binding ever made;
// released ones wait in Pool for the next subscription anywhere. It never
// shrinks. Survives a whole-game reload (pooled bindings hold nothing).
class ReactivePropertyHandlersPool {
public:
    // A released binding when there is one, else a new one, bound.
    static ReactivePropertyHandler* Get(IReactivePropertyRootObserver* observer, IChangeable* observableProperty,
                                        std::function<void()> handler, bool callImmediately);
    // Disposes the binding and pools it; a binding already pooled is reported
    // and not pooled twice.
    static void ReleaseAndDispose(ReactivePropertyHandler* handler);

    // Makes bindings until `count` wait in the pool, each with the holder of
    // its action: a window's first show takes them instead of allocating two
    // objects a binding. Never drops any.
    static void Reserve(size_t count);

    static size_t PooledCount();
    static size_t CreatedCount();

    static std::string DuplicateReleaseMessage(const ReactivePropertyHandler& handler);

private:
    struct State {
        std::vector<std::unique_ptr<ReactivePropertyHandler>> created;
        std::vector<ReactivePropertyHandler*> Pool;
    };
    static State& Instance();
};

}  // namespace Brask::Reactive
