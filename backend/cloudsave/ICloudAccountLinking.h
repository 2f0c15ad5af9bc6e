#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Task.h"

namespace Tundralis {

// The answer of the cloud linking service.
enum class AccountLinkResult : std::int32_t { Unknown = 0, Linked = 1, Conflicted = 2, Failed = 3 };

// What the cloud-login warning needs of the cloud-save run model: its linking
// service and the status update that saves all and reloads the game.
class ICloudAccountLinking {
public:
    virtual ~ICloudAccountLinking() = default;
    // Links the platform account; onComplete gets the result. The task may fail.
    virtual Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) = 0;
    virtual void ProceedStatusUpdate(bool reinitializationRequired) = 0;
};

}  // namespace Tundralis
