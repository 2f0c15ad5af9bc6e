#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Event.h"

namespace Tundralis {
class InventoryModel;
class PassModelBase;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// What a pass's button and window both follow: the pass changing, a stage
// claimed, the paid tier bought and the pass's token (`changed`), and every
// second (`tick`). Reset drops them all.
class PassWatch {
public:
    void Watch(PassModelBase& pass, TimeModel* timeModel, InventoryModel* inventoryModel, std::function<void()> changed,
               std::function<void()> tick);
    void Reset();

    // A time left as the HUD shows it ("2h 5m"); empty for none.
    static std::string TimeLeftText(std::int64_t seconds, bool running = true);

private:
    Engine::Subscription _passSubscription;
    Engine::Subscription _claimSubscription;
    Engine::Subscription _boughtSubscription;
    Engine::Subscription _itemSubscription;
    Engine::Subscription _tickSubscription;
};

}  // namespace Tundralis::UI
