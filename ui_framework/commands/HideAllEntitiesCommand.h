#pragma once

#include "ui_framework/commands/DeactivateEntitiesCommand.h"

namespace Brask::UICore {

// Deactivates from a position up; the entities stay on the stack.
class HideAllEntitiesCommand final : public DeactivateEntitiesCommand {
public:
    HideAllEntitiesCommand(HierarchicalEntitiesStorage* hierarchy, IUIPool* uiPool, bool playLeafAnimation,
                           int targetHierarchyDepth, UICallbacksBridge* uiCallbacksBridge, bool shouldNotify)
        : DeactivateEntitiesCommand(hierarchy, uiPool, playLeafAnimation, targetHierarchyDepth, uiCallbacksBridge,
                                    shouldNotify) {}

    bool Release() const override { return false; }
};

}  // namespace Brask::UICore
