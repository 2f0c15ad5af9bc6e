/*
 * Opens at most one go window per UI owner and gives it a view model once the window is there.
 */
#include "crafting/idleloot/IdleLootGoWindows.h"

#include <memory>

#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/IdleLootGoWindowViewModel.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void IdleLootGoWindows::ShowGoWindow(IdleLootModel& model, IdleLootGenerator& generator) {
    Brask::UICore::UIOwner* owner = generator.GetUIOwner();
    // The first check covers a window that already exists, the list one that was asked for but may
    // not have arrived.
    if (owner == nullptr || _ui.WorldObjectHasWindow<IdleLootGoWindow>(owner)) return;
    for (const auto& asked : _asked)
        if (asked.Get() == owner) return;
    _asked.emplace_back(owner);
    // The callback may run after this call returns, so it holds its own copy of the context with
    // the given model filled in.
    IdleLootUiContext context = _context;
    context.idleLoot = &model;
    Engine::Ref<IdleLootGenerator> source(&generator);
    _ui.ShowWorldWindow<IdleLootGoWindow>(owner, [context, source](IdleLootGoWindow* window) {
        // The generator may have been destroyed in the meantime, so it is looked up again through
        // the reference.
        IdleLootGenerator* live = source.Get();
        if (window == nullptr || live == nullptr) return;
        window->Init(std::make_shared<IdleLootGoWindowViewModel>(context, *live));
    });
}

}  // namespace Tundralis
