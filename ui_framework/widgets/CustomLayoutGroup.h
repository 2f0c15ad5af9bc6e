#pragma once

#include "platform/core/ClassBase.h"
#include "platform/ui/LayoutGroup.h"

namespace Brask::UICore {

// Base of the framework's own layout components. It takes part in the
// toolkit's layout passes exactly as the toolkit's groups do, so it shares
// their base: padding, child alignment, the children taken, the reported
// totals, the start offsets and the driven child placement.
class CustomLayoutGroup : public Engine::LayoutGroup {
public:
    ENGINE_CLASS(CustomLayoutGroup, LayoutGroup)
};

}  // namespace Brask::UICore
