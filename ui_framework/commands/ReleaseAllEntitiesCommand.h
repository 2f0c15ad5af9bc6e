#pragma once

#include "ui_framework/commands/DeactivateEntitiesCommand.h"

namespace Brask::UICore {

// Deactivates from a position up and gives the entities back to the pool,
// always with lifecycle notifications.
class ReleaseAllEntitiesCommand final : public DeactivateEntitiesCommand {
public:
    ReleaseAllEntitiesCommand(HierarchicalEntitiesStorage* hierarchy, IUIPool* uiPool, bool playLeafAnimation,
                              int targetHierarchyDepth, UICallbacksBridge* uiCallbacksBridge)
        : DeactivateEntitiesCommand(hierarchy, uiPool, playLeafAnimation, targetHierarchyDepth, uiCallbacksBridge,
                                    true) {}

    bool Release() const override { return true; }
};

}  // namespace Brask::UICore
