#pragma once

#include "passes/ui/PassWindow.h"

namespace Tundralis::UI {

// The battle pass window.
class BattlePassWindow final : public PassWindow {
public:
    ENGINE_CLASS(BattlePassWindow, PassWindow)
    static constexpr const char* kTypeName = "Tundralis.UI.BattlePassWindow";
};

}  // namespace Tundralis::UI
