#pragma once

#include "crafting/idleloot/IIdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The HUD's idle-loot button: a dot while any group is full; a tap opens the window.
class IdleLootButtonViewModel final : public IIdleLootButtonViewModel {
public:
    explicit IdleLootButtonViewModel(const IdleLootUiContext& context);

    Brask::Reactive::IReactiveProperty<bool>& IsNotifyIconVisible() override { return _isNotifyIconVisible; }
    void HandleButtonClick() override;
    void Dispose() override;

private:
    void Refresh();

    IdleLootUiContext _context;
    Brask::Reactive::ReactiveProperty<bool> _isNotifyIconVisible;
    Engine::Subscription _finished;
    Engine::Subscription _claimed;
};

}  // namespace Tundralis
