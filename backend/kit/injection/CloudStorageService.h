#pragma once

#include "backend/kit/CloudStorageHandler.h"

namespace Korvane::Ormavel::Injection {

// The storage handler as the game builds it, over a session service.
class CloudStorageService final : public Storage::CloudStorageHandler {
public:
    CloudStorageService(Sessions::ISessionHandler& sessionHandler, Engine::Backend::IClient& client)
        : CloudStorageHandler(sessionHandler, client) {}
};

}  // namespace Korvane::Ormavel::Injection
