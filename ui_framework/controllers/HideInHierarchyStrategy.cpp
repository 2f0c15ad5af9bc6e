/*
 * Defines the four shared hide presets, one for each pairing of the flags: all remaining windows
 * or just the one below, with or without a show transition.
 */
#include "ui_framework/controllers/HideInHierarchyStrategy.h"

namespace Brask::UICore {

const HideInHierarchyStrategy HideInHierarchyStrategy::Default{false, true};
const HideInHierarchyStrategy HideInHierarchyStrategy::DefaultCut{false, false};
const HideInHierarchyStrategy HideInHierarchyStrategy::ActivateAllPrevious{true, true};
const HideInHierarchyStrategy HideInHierarchyStrategy::ActivateAllPreviousCut{true, false};

}  // namespace Brask::UICore
