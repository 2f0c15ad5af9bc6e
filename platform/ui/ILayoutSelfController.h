#pragma once

#include "platform/ui/ILayoutController.h"

namespace Engine {

// A controller that sizes its own rectangle; it runs before the other
// controllers of its object.
class ILayoutSelfController : public virtual ILayoutController {};

}  // namespace Engine
