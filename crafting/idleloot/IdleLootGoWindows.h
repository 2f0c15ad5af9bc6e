#pragma once

#include "crafting/idleloot/IIdleLootGoWindows.h"
#include "crafting/idleloot/IdleLootUiContext.h"

namespace Brask::UICore {
class UIModel;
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
};

}  // namespace Tundralis
