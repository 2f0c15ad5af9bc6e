#pragma once

#include "crafting/idleloot/IdleLootUiContext.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The HUD's idle-loot button: a dot while any group is full; a tap opens the window.
class IdleLootButtonViewModel final : public Brask::IDisposable {
public:
    explicit IdleLootButtonViewModel(const IdleLootUiContext& context);

    Brask::Reactive::IReactiveProperty<bool>& IsNotifyIconVisible() { return _isNotifyIconVisible; }
    void HandleButtonClick();
    void Dispose() override;

private:
    void Refresh();

    IdleLootUiContext _context;
    Brask::Reactive::ReactiveProperty<bool> _isNotifyIconVisible;
    Engine::Subscription _finished;
    Engine::Subscription _claimed;
};

}  // namespace Tundralis
