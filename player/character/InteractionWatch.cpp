/*
 * Connects a window's handlers to the interaction model's start and end events and answers whether
 * an interactable is currently under the avatar. Both subscriptions are replaced or dropped
 * together.
 */
#include "player/character/InteractionWatch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "player/character/CharacterInteractionModel.h"

namespace Tundralis::Gameplay {

// Compares addresses, so only the very same object matches.
bool InteractionWatch::IsUnder(CharacterInteractionModel* interaction, const IInteractable& interactable) {
    if (interaction == nullptr) return false;
    const std::vector<IInteractable*>& under = interaction->ObjectsUnderInteraction();
    return std::find(under.begin(), under.end(), &interactable) != under.end();
}

void InteractionWatch::Watch(CharacterInteractionModel* interaction, std::weak_ptr<bool> alive, Handler started,
                             Handler ended) {
    // Comes before the null check, so watching a null model still ends the earlier watch.
    Reset();
    if (interaction == nullptr) return;
    // The lambda holds `alive` weakly: the subscription does not prolong the owner's life.
    _started = Engine::Subscription(interaction->InteractionStarted,
                                    [alive, started = std::move(started)](IInteractable& entry) {
                                        if (!alive.expired()) started(entry);
                                    });
    _ended = Engine::Subscription(interaction->InteractionEnded, [alive, ended = std::move(ended)](IInteractable& entry) {
        if (!alive.expired()) ended(entry);
    });
}

void InteractionWatch::Reset() {
    _started.Reset();
    _ended.Reset();
}

}  // namespace Tundralis::Gameplay
