#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis {

// The scene station of a progressable as the story tasks frame it; registered
// in the scene registry under its progressable id.
class IProgressableWorkshop : public Gameplay::ICameraFocusable {
public:
    // Whether the station takes the player now; a station that cannot be
    // switched always does.
    virtual bool IsInteractable() const { return true; }
    // Switches it, showing its production-available or not-interactable marker.
    virtual void SetInteractionState(bool enabled) { (void)enabled; }
};

}  // namespace Tundralis
