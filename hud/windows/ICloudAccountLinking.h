#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Task.h"

namespace Tundralis {

// The answer of the cloud linking service.
enum class AccountLinkResult : std::int32_t { Unknown = 0, Linked = 1, Conflicted = 2, Failed = 3 };

// What the cloud-login warning needs of the cloud-save run model: its linking
// service, the status update that saves all and reloads the game, and the
// cloud save's own windows (the busy window over the linking, the warning).
class ICloudAccountLinking {
public:
    virtual ~ICloudAccountLinking() = default;
    // Links the platform account; onComplete gets the result. The task may fail.
    virtual Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) = 0;
    virtual void ProceedStatusUpdate(bool reinitializationRequired) = 0;
    // Over the window stack, as the linking runs.
    virtual void ShowSyncWindow() = 0;
    // Now, or once its queued show has put it on the stack.
    virtual void HideSyncWindow() = 0;
    // Shows again the windows below it.
    virtual void HideLoginWarningWindow() = 0;
};

}  // namespace Tundralis
