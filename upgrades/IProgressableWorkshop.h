#pragma once

#include "world/camera/ICameraFocusable.h"

namespace Tundralis {

// The scene station of a progressable as the story tasks frame it; registered
// in the scene registry under its progressable id.
class IProgressableWorkshop : public Gameplay::ICameraFocusable {};

}  // namespace Tundralis
