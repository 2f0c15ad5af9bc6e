/*
 * Gathers the events that can alter a pass's display into two callbacks, one for changes of state
 * and one for the passing second. The subscriptions live as long as the watch or until Reset, and
 * whatever the callbacks capture must last as long.
 */
#include "passes/ui/PassWatch.h"

#include <algorithm>
#include <utility>

#include "framework/TimeSpan.h"
#include "items/inventory/InventoryModel.h"
#include "passes/PassModelBase.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::UI {

void PassWatch::Watch(PassModelBase& pass, TimeModel* timeModel, InventoryModel* inventoryModel,
                      std::function<void()> changed, std::function<void()> tick) {
    // Each lambda holds its own copy of changed, so the callback outlives this call.
    _passSubscription = Engine::Subscription(pass.PassChanged, [changed] { changed(); });
    _claimSubscription = Engine::Subscription(pass.StageClaimed, [changed](int, int) { changed(); });
    _boughtSubscription = Engine::Subscription(pass.PaidTierBought, [changed] { changed(); });
    // Without an inventory, token changes are not followed; the pass's own events still are.
    if (inventoryModel != nullptr)
        _itemSubscription = Engine::Subscription(inventoryModel->ItemChanged,
                                                 [&pass, changed](ItemId id, int, const std::string&) {
                                                     // The token is asked for at each event, not stored,
                                                     // so the filter follows the pass. The pass is
                                                     // captured by reference and must outlive this
                                                     // subscription.
                                                     if (id == pass.TokenItem()) changed();
                                                 });
    if (timeModel != nullptr)
        _tickSubscription = Engine::Subscription(timeModel->SecondsTick, [tick = std::move(tick)](int) { tick(); });
}

void PassWatch::Reset() {
    _passSubscription = Engine::Subscription();
    _claimSubscription = Engine::Subscription();
    _boughtSubscription = Engine::Subscription();
    _itemSubscription = Engine::Subscription();
    _tickSubscription = Engine::Subscription();
}

std::string PassWatch::TimeLeftText(std::int64_t seconds, bool running) {
    if (!running) return {};
    // Negative time is raised to 0: -5 seconds reads the same as 0.
    return TimeModel::RoundTimeSpanToString(
        Brask::TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(0, seconds))));
}

}  // namespace Tundralis::UI
