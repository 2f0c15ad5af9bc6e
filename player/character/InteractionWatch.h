#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class IInteractable;

// A world window's watch on the avatar's interactions: whether its
// interactable is under the avatar when the window opens, and the start and
// end subscriptions. A handler is not called once `alive` has expired: a raise
// still calls a listener that an earlier listener of the same raise disposed
// (its window released).
class InteractionWatch {
public:
    using Handler = std::function<void(IInteractable&)>;

    // False without an interaction model.
    static bool IsUnder(CharacterInteractionModel* interaction, const IInteractable& interactable);

    // Subscribes both handlers, replacing an earlier watch; nothing without an interaction model.
    void Watch(CharacterInteractionModel* interaction, std::weak_ptr<bool> alive, Handler started, Handler ended);
    // The owner's own start and end handlers.
    template <typename Owner>
    void Watch(CharacterInteractionModel* interaction, std::weak_ptr<bool> alive, Owner* owner,
               void (Owner::*started)(IInteractable&), void (Owner::*ended)(IInteractable&)) {
        Watch(
            interaction, std::move(alive), [owner, started](IInteractable& entry) { (owner->*started)(entry); },
            [owner, ended](IInteractable& entry) { (owner->*ended)(entry); });
    }
    void Reset();

private:
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

}  // namespace Tundralis::Gameplay
