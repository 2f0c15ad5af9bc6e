#pragma once

#include <functional>

namespace Tundralis::Gameplay::Expeditions {

// What the leave-by-vehicle window asks of the expeditions controller.
class IExpeditionsController {
public:
    virtual ~IExpeditionsController() = default;
    // Opens the leave window unless it is already open; `onAfterClose` runs
    // when that window closes without leaving.
    virtual void TryExitExpedition(std::function<void()> onAfterClose) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
