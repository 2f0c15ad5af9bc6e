#pragma once

#include <cstdint>

#include "app/StateModelTopic.h"

namespace Tundralis::Gameplay {
class ModifyingZoneModel;
}

namespace Tundralis::Host {

// "zones": each game second the body temperature while a temperature model
// runs, and each modifying zone the avatar enters or leaves.
class ZonesTopic : public StateModelTopic<Gameplay::ModifyingZoneModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::ModifyingZoneModel& zones, GameStateBase& state) override;

    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
