#pragma once

#include <memory>

#include "crafting/MultiCrafter.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"

namespace Tundralis {
namespace Gameplay {
class IInteractable;
}
}  // namespace Tundralis

namespace Tundralis::UI {

// What a crafter's world window view model does as the player comes and goes:
// at the crafter (interacting with it, or already at Start) it shows the near
// state; leaving it still crafting, the away state; leaving it with nothing
// crafting closes the window. The view model fills the three hooks.
class CrafterProximityWatch {
public:
    virtual ~CrafterProximityWatch() = default;

protected:
    CrafterProximityWatch(const CrafterWindowContext& context, MultiCrafter& crafter) : _c(context), _crafter(&crafter) {}

    // Call at the end of the concrete constructor: the first state runs the hooks. Nothing without a craft model.
    void Start();
    // Ends the watch for good; true the first time only, so a dispose runs once.
    bool Stop();
    virtual void OnPlayerAtCrafter() = 0;
    virtual void OnPlayerAwayFromCrafter() = 0;
    virtual void CloseWindow() = 0;

    CrafterWindowContext _c;
    Engine::Ref<MultiCrafter> _crafter;
    bool _disposed = false;

private:
    bool IsThisCrafter(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);

    // A raise runs the listeners it started with: a view model disposed by an earlier listener is still called.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Gameplay::InteractionWatch _interactions;
};

}  // namespace Tundralis::UI
