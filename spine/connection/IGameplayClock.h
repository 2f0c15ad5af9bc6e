#pragma once

namespace Tundralis {

// The gameplay clock: seconds advanced by the enabled gameplay state's session
// on every unpaused frame (the gameplay session implements it).
class IGameplayClock {
public:
    virtual ~IGameplayClock() = default;
    virtual float Time() const = 0;
};

}  // namespace Tundralis
