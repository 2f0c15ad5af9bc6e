#pragma once

#include "crafting/ICameraFocusable.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

// The scene component of an upgradable base object. It registers in the
// scene objects registry under this interface and its id.
class IUpgradableObject : public Gameplay::ICameraFocusable {
public:
    virtual UpgradableObjectId Id() const = 0;
};

}  // namespace Tundralis
