/*
 * Keeps a pass button's title, flags and time left in step with the pass through a PassWatch.
 * Pass, claim, purchase and token changes run Refresh, and the tick rewrites only the time.
 */
#include "passes/ui/PassViewModelBase.h"

#include <utility>

#include "framework/TimeSpan.h"
#include "items/inventory/InventoryModel.h"
#include "passes/PassModelBase.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

PassViewModelBase::PassViewModelBase(PassModelBase& pass, TimeModel* timeModel, InventoryModel* inventoryModel,
                                     std::string name)
    : _pass(pass), _name(std::move(name)) {
    // Both callbacks capture this, so the watch must be reset before the object goes; the
    // destructor does it through Dispose.
    _watch.Watch(_pass, timeModel, inventoryModel, [this] { Refresh(); }, [this] { RefreshTimeLeft(); });
    Refresh();
}

PassViewModelBase::~PassViewModelBase() { Dispose(); }

void PassViewModelBase::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _watch.Reset();
}

void PassViewModelBase::HandleButtonClick() {
    // After Dispose a late tap does nothing.
    if (!_disposed) _pass.ShowWindow();
}

void PassViewModelBase::Refresh() {
    const int number = _pass.CurrentNumber();
    // A number of 0 or less leaves the bare name; 2 gives the name followed by " 2".
    _titleText.SetValue(number > 0 ? _name + " " + std::to_string(number) : _name);
    _isPassRunning.SetValue(_pass.CurrentPass().has_value());
    _isClaimAvailable.SetValue(_pass.HasClaimableStage());
    RefreshTimeLeft();
}

void PassViewModelBase::RefreshTimeLeft() {
    _timeLeftText.SetValue(PassWatch::TimeLeftText(_pass.SecondsLeft(), _pass.CurrentPass().has_value()));
}

}  // namespace Tundralis::UI
