#pragma once

#include "passes/ui/PassWindow.h"

namespace Tundralis::UI {

// The scavenge pass window.
class ScavengePassWindow final : public PassWindow {
public:
    ENGINE_CLASS(ScavengePassWindow, PassWindow)
    static constexpr const char* kTypeName = "Tundralis.UI.ScavengePassWindow";
};

}  // namespace Tundralis::UI
