#pragma once

#include "platform/core/Event.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

// What moves a state-changeable object forward: its window, its timer and its
// claim (the behaviours implement it as components beside the object).
class IStateChangeableObjectBehaviour {
public:
    virtual ~IStateChangeableObjectBehaviour() = default;

    // The timer part is done and the result waits to be claimed.
    virtual bool IsUpgraded() const = 0;
    virtual void SetIsUpgraded(bool upgraded) = 0;
    // The player walked in: open the behaviour's window.
    virtual bool TryStartInteract() = 0;
    // Opens the window without the player (after a restore in state 1).
    virtual void ForceInteractWindow() = 0;
    virtual void EndInteraction() = 0;
    // The object advances one state on it; the argument says with effects.
    virtual Engine::Event<bool>& StateChangeRequested() = 0;
    virtual Brask::UICore::UIOwner* UIOwner() const = 0;
    virtual void Dispose() = 0;
    // The object was restored in its final state.
    virtual void OnLoadedWithAllStateFinished() = 0;
};

}  // namespace Tundralis
