#pragma once

#include "platform/core/Event.h"

namespace Brask::Reactive {

// Something observable that says it changed, without saying how: a listener
// reads the new state itself. Bindings listen through this alone.
class IChangeable {
public:
    IChangeable() = default;
    IChangeable(const IChangeable&) = delete;
    IChangeable& operator=(const IChangeable&) = delete;
    virtual ~IChangeable() = default;

    Engine::Event<> Changed;
};

}  // namespace Brask::Reactive
