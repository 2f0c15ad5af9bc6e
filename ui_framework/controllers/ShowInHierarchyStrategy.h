#pragma once

#include "ui_framework/controllers/ActionOnOthers.h"
#include "ui_framework/controllers/IShowInHierarchyStrategy.h"

namespace Brask::UICore {

// What a show does to the windows already on the stack. A preset whose name
// ends in Cut plays no transition for the previous top window.
struct ShowInHierarchyStrategy final : IShowInHierarchyStrategy {
    constexpr ShowInHierarchyStrategy(UICore::ActionOnOthers actionOnOthers, bool preserveCurrentRoot,
                                      bool playPreviousEntityHideTransition)
        : ActionOnOthers(actionOnOthers),
          PreserveCurrentRoot(preserveCurrentRoot),
          PlayPreviousEntityHideTransition(playPreviousEntityHideTransition) {}

    UICore::ActionOnOthers GetActionOnOthers() const override { return ActionOnOthers; }
    bool GetPreserveCurrentRoot() const override { return PreserveCurrentRoot; }
    bool GetPlayPreviousEntityHideTransition() const override { return PlayPreviousEntityHideTransition; }

    UICore::ActionOnOthers ActionOnOthers;
    bool PreserveCurrentRoot;
    bool PlayPreviousEntityHideTransition;

    static const ShowInHierarchyStrategy OnTop;
    static const ShowInHierarchyStrategy HideAll;
    static const ShowInHierarchyStrategy HideAllCut;
    static const ShowInHierarchyStrategy ReleaseAll;
    static const ShowInHierarchyStrategy ReleaseAllCut;
    static const ShowInHierarchyStrategy ReleaseAllExceptRootCut;
};

}  // namespace Brask::UICore
