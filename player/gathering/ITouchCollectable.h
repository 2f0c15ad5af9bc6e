#pragma once

#include <glm/glm.hpp>

#include "player/destructibles/ItemsDropConfig.h"

namespace Tundralis::Gameplay {

// An interactable the avatar takes by walking into it: placed collectables and
// spawned ones. The gathering model listens to the start of interactions and,
// for an interactable that also is an ITouchCollectable, reads its position,
// calls CollectOnTouch once and credits every entry of the answer as one item
// (whatever amount the entry names): equipment as a new equipped piece, a
// shovel offered to the crafting first, anything else added with
// "PickUpFromGround"; items that fly to the inventory also fly an icon.
class ITouchCollectable {
public:
    virtual ~ITouchCollectable() = default;

    // Takes the collectable (hides it, marks it, raises its own event) and
    // answers what it gives. A spawned collectable reads its drop before it
    // raises its event, since its handler releases it and clears the drop.
    virtual ItemsDropConfig CollectOnTouch() = 0;
    // Where the pickup shows; read before CollectOnTouch.
    virtual glm::vec3 CollectPosition() const = 0;
};

}  // namespace Tundralis::Gameplay
