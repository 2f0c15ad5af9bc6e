#pragma once

#include <functional>

#include "hud/windows/ICloudAccountLinking.h"
#include "platform/async/Task.h"

namespace Tundralis::CloudSave {

// Signs the player in with the platform account for the cloud save.
class ICloudLinkingService {
public:
    virtual ~ICloudLinkingService() = default;
    // Reports once through onComplete (the sign-in conflict window defers the
    // report until the player answers); the task may fail.
    virtual Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) = 0;
};

}  // namespace Tundralis::CloudSave
