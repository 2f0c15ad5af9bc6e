#pragma once

namespace Tundralis {

// What a gameplay state needs of the SDK-facing model when it has loaded.
class IGameLoadTimeLogger {
public:
    virtual ~IGameLoadTimeLogger() = default;
    // Reports the game-load time to the SDK, once per program run.
    virtual void TryLogGameLoadTime() = 0;
};

}  // namespace Tundralis
