#pragma once

#include <functional>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IBattlePassViewModel.h"
#include "passes/ui/PassWatch.h"
#include "platform/core/Event.h"

namespace Tundralis {
class InventoryModel;
class PassModelBase;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// A pass's HUD button over its model: the title with the running pass's
// number, the time left (each second), whether a stage waits (after every
// pass change, claim, token change and paid-tier purchase), and the tap that
// opens the pass's window.
class PassViewModelBase : public IBattlePassViewModel {
public:
    ~PassViewModelBase() override;

    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<bool>& IsPassRunning() override { return _isPassRunning; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    void HandleButtonClick() override;
    // Drops every subscription; a second call does nothing.
    void Dispose() override;

protected:
    // name: the pass's name in the title ("Battle Pass").
    PassViewModelBase(PassModelBase& pass, TimeModel* timeModel, InventoryModel* inventoryModel, std::string name);

private:
    void Refresh();
    void RefreshTimeLeft();

    PassModelBase& _pass;
    std::string _name;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<bool> _isPassRunning;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    PassWatch _watch;
    bool _disposed = false;
};

}  // namespace Tundralis::UI
