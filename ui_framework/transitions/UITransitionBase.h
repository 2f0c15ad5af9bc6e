#pragma once

#include <functional>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Brask::UICore {

// The show or hide animation of a UI entity. The window queue waits for the
// finish callback, so every play must end in exactly one call of it (a play
// cut short by a new Play or by Interrupt never calls it).
class UITransitionBase : public Engine::Component {
public:
    ENGINE_CLASS(UITransitionBase, Component)
    using FinishCallback = std::function<void()>;

    // finishCallback may be empty.
    virtual void Play(FinishCallback finishCallback) = 0;
    virtual void Interrupt() = 0;
};

}  // namespace Brask::UICore
