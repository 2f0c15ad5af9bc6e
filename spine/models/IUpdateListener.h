#pragma once

#include "spine/models/ILoadedState.h"

namespace Tundralis {

// Updated by the current state every frame while loaded and the game is not paused.
class IUpdateListener : public virtual ILoadedState {
public:
    virtual void Update() = 0;

    // False while the listener has said that its Update has nothing to do:
    // the state's walk passes it by without a call, and calls it again, in
    // its place among the others, from the frame it wants updates again.
    bool WantsUpdates() const { return _wantsUpdates; }

protected:
    // Turned off only where the Update would return at once until one of the
    // listener's own calls gives it work, and on again by that call.
    void SetWantsUpdates(bool wants) { _wantsUpdates = wants; }

private:
    bool _wantsUpdates = true;
};

}  // namespace Tundralis
