#pragma once

#include "crafting/ICameraFocusable.h"

namespace Tundralis {

// The huntress standing in a scene, as the item source looks for her: she
// registers as an id-less object of this type.
class IHuntressNpc : public Gameplay::ICameraFocusable {
public:
    virtual bool IsActiveInScene() const = 0;
};

}  // namespace Tundralis
