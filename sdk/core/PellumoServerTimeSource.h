#pragma once

#include <cstdint>

#include "spine/connection/IServerTimeSource.h"

namespace Pellumo::PellumoSpace {

// The spine's server-time calls over the SDK facade: -1 when the SDK back end
// did not answer (no server set, transport failure, bad answer).
class PellumoServerTimeSource : public Tundralis::IServerTimeSource {
public:
    std::int64_t GetServerTime() override;
    // Exactly one callback per call: at once without a server, else on the frame loop.
    void GetServerTimeAsync(Callback onComplete) override;
};

}  // namespace Pellumo::PellumoSpace
