#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class PerksModel;
}

namespace Tundralis::Host {

// "perk unlocked": each perk unlocked, by tier and ladder level:
// `perk unlocked: Primary 0`.
class PerksTopic : public StateModelTopic<PerksModel> {
private:
    void Listen(PerksModel& model, GameStateBase& state) override;
    bool IsReady(const PerksModel& model) const override;
};

}  // namespace Tundralis::Host
