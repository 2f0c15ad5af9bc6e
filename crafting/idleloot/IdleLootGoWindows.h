#pragma once

#include <vector>

#include "crafting/idleloot/IIdleLootGoWindows.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
class UIOwner;
}

namespace Tundralis {

// Shows an IdleLootGoWindow over a generator's UI owner that holds none yet,
// bound to a new go-window view model when the window is made.
class IdleLootGoWindows final : public IIdleLootGoWindows {
public:
    IdleLootGoWindows(Brask::UICore::UIModel& ui, IdleLootUiContext context) : _ui(ui), _context(context) {}

    void ShowGoWindow(IdleLootModel& model, IdleLootGenerator& generator) override;

private:
    Brask::UICore::UIModel& _ui;
    IdleLootUiContext _context;
    // Owners a window was asked for: a show completes later, so the stack's
    // own check would ask twice within one frame.
    std::vector<Engine::Ref<Brask::UICore::UIOwner>> _asked;
};

}  // namespace Tundralis
