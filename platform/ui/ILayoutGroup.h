#pragma once

#include "platform/ui/ILayoutController.h"

namespace Engine {

// A controller that places its children; a rebuild starts at the topmost
// group of a chain of groups.
class ILayoutGroup : public virtual ILayoutController {};

}  // namespace Engine
