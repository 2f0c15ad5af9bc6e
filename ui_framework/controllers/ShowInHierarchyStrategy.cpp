/*
 * Defines the shared show presets. The values are, in order, the action on the other windows,
 * whether the root is kept and whether the previous top window plays its hide transition;
 * HierarchicalLayerController reads them when a show is requested.
 */
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Brask::UICore {

// With None no command is queued for the others, so the two flags have no effect.
const ShowInHierarchyStrategy ShowInHierarchyStrategy::OnTop{UICore::ActionOnOthers::None, false, false};
const ShowInHierarchyStrategy ShowInHierarchyStrategy::HideAll{UICore::ActionOnOthers::HideAll, false, true};
const ShowInHierarchyStrategy ShowInHierarchyStrategy::HideAllCut{UICore::ActionOnOthers::HideAll, false, false};
const ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAll{UICore::ActionOnOthers::ReleaseAll, false, true};
const ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAllCut{UICore::ActionOnOthers::ReleaseAll, false, false};
// On a stack of three, the two windows above the root are released without a transition before the
// new one is shown.
const ShowInHierarchyStrategy ShowInHierarchyStrategy::ReleaseAllExceptRootCut{UICore::ActionOnOthers::ReleaseAll,
                                                                               true, false};

}  // namespace Brask::UICore
