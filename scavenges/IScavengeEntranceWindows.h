#pragma once

#include "scavenges/ScavengeType.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

class IModelsHolder;

// The entrance's prompt window (ScavengeEntranceGoWindow with its view model
// over the scavenge type), shown and hidden over the entrance's UI owner.
class IScavengeEntranceWindows {
public:
    virtual ~IScavengeEntranceWindows() = default;
    virtual void ShowScavengeEntranceGoWindow(Brask::UICore::UIOwner* owner, ScavengeType type,
                                              IModelsHolder& models) = 0;
    virtual void HideScavengeEntranceGoWindow(Brask::UICore::UIOwner* owner) = 0;
};

}  // namespace Tundralis
