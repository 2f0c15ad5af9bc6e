#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class WeaponTraderModel;
}

namespace Tundralis::Host {

// "weapon trader": each weapon claimed at a weapon trader, new or upgraded:
// `weapon trader: bought Handgun_block`, `weapon trader: upgraded Handgun_block 2`
// (the weapon's level after the claim).
class WeaponTraderTopic : public StateModelTopic<WeaponTraderModel> {
private:
    void Listen(WeaponTraderModel& model, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
