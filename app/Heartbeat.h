#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace Tundralis::Host {

// Proves the loop runs: prints one line per second of game time with the
// frame count.
class Heartbeat : public Engine::Component {
protected:
    void Update() override;

private:
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
