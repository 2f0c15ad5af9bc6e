#pragma once

#include "ui_framework/controllers/IHideInHierarchyStrategy.h"

namespace Brask::UICore {

// What comes back after a hide. A preset whose name ends in Cut plays no
// transition for the window that comes back.
struct HideInHierarchyStrategy final : IHideInHierarchyStrategy {
    constexpr HideInHierarchyStrategy(bool showOthers, bool playShowTransitionForPreviousEntity)
        : ShowOthers(showOthers), PlayShowTransitionForPreviousEntity(playShowTransitionForPreviousEntity) {}

    bool GetShowOthers() const override { return ShowOthers; }
    bool GetPlayShowTransitionForPreviousEntity() const override { return PlayShowTransitionForPreviousEntity; }

    bool ShowOthers;
    bool PlayShowTransitionForPreviousEntity;

    static const HideInHierarchyStrategy Default;
    static const HideInHierarchyStrategy DefaultCut;
    static const HideInHierarchyStrategy ActivateAllPrevious;
    static const HideInHierarchyStrategy ActivateAllPreviousCut;
};

}  // namespace Brask::UICore
