#pragma once

#include <string>

#include "app/StateModelTopic.h"

namespace Tundralis {
class IdleLootModel;
}

namespace Tundralis::Host {

// "idle loot": each idle-loot cycle finished, claimed (with the amounts) and skipped in the current gameplay state.
class IdleLootTopic : public StateModelTopic<IdleLootModel> {
private:
    void Listen(IdleLootModel& idle, GameStateBase& state) override;
    void Unlisten() override { _claimedItems.clear(); }

    // The claim's inventory additions, printed with the claim.
    std::string _claimedItems;
};

}  // namespace Tundralis::Host
