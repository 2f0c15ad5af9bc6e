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
    _passSubscription = Engine::Subscription(_pass.PassChanged, [this] { Refresh(); });
    _claimSubscription = Engine::Subscription(_pass.StageClaimed, [this](int, int) { Refresh(); });
    _boughtSubscription = Engine::Subscription(_pass.PaidTierBought, [this] { Refresh(); });
    if (inventoryModel != nullptr)
        _itemSubscription = Engine::Subscription(inventoryModel->ItemChanged, [this](ItemId id, int, const std::string&) {
            if (id == _pass.TokenItem()) Refresh();
        });
    if (timeModel != nullptr)
        _tickSubscription = Engine::Subscription(timeModel->SecondsTick, [this](int) { RefreshTimeLeft(); });
    Refresh();
}

PassViewModelBase::~PassViewModelBase() { Dispose(); }

void PassViewModelBase::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _passSubscription = Engine::Subscription();
    _claimSubscription = Engine::Subscription();
    _boughtSubscription = Engine::Subscription();
    _itemSubscription = Engine::Subscription();
    _tickSubscription = Engine::Subscription();
}

void PassViewModelBase::HandleButtonClick() {
    if (!_disposed) _pass.ShowWindow();
}

void PassViewModelBase::Refresh() {
    const int number = _pass.CurrentNumber();
    _titleText.SetValue(number > 0 ? _name + " " + std::to_string(number) : _name);
    _isPassRunning.SetValue(_pass.CurrentPass().has_value());
    _isClaimAvailable.SetValue(_pass.HasClaimableStage());
    RefreshTimeLeft();
}

void PassViewModelBase::RefreshTimeLeft() {
    if (!_pass.CurrentPass()) {
        _timeLeftText.SetValue(std::string());
        return;
    }
    _timeLeftText.SetValue(
        TimeModel::RoundTimeSpanToString(Brask::TimeSpan::FromSeconds(static_cast<double>(_pass.SecondsLeft()))));
}

}  // namespace Tundralis::UI
