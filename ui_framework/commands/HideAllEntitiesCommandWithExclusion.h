/*
 * Passes a list of excluded types to the base command, which does all the hiding; the class itself
 * adds only that list and the answer that nothing goes back to the pool.
 */
#pragma once

#include <utility>
#include <vector>

#include "ui_framework/commands/DeactivateEntitiesCommand.h"
#include "ui_framework/entity/UIEntityType.h"

namespace Brask::UICore {

// As HideAllEntitiesCommand, leaving instances of the listed types alone.
class HideAllEntitiesCommandWithExclusion final : public DeactivateEntitiesCommand {
public:
    // The list is taken by value and moved on, since the command can run long after the request
    // that built it.
    HideAllEntitiesCommandWithExclusion(HierarchicalEntitiesStorage* hierarchy, IUIPool* uiPool,
                                        bool playLeafAnimation, int targetHierarchyDepth,
                                        UICallbacksBridge* uiCallbacksBridge, bool shouldNotify,
                                        std::vector<UIEntityType> exclusionWindows)
        : DeactivateEntitiesCommand(hierarchy, uiPool, playLeafAnimation, targetHierarchyDepth, uiCallbacksBridge,
                                    shouldNotify, std::move(exclusionWindows)) {}

    // With false the entities keep their place on the stack, so a later activation can bring them
    // back.
    bool Release() const override { return false; }
};

}  // namespace Brask::UICore
