#pragma once

#include <cstdint>

#include "app/ReportTopic.h"

namespace Tundralis::Host {

// "snow": each game second, the scene snow's tiles, how many are flattened
// and how many batches were drawn in the last frame:
// "snow: 2500 tiles, 31 flattened, 4 batches drawn".
class SnowTopic : public ReportTopic {
public:
    void Attach(Game&) override {}
    void Frame() override;

private:
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
