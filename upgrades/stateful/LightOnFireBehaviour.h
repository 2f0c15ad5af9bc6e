#pragma once

#include "platform/core/ClassBase.h"
#include "upgrades/stateful/StatefulObjectWithTimerBehaviour.h"

namespace Tundralis {

// A fire lit through the one-time loop: each claim counts one lit fire in the
// daily statistics.
class LightOnFireBehaviour : public StatefulObjectWithTimerBehaviour {
public:
    ENGINE_CLASS(LightOnFireBehaviour, StatefulObjectWithTimerBehaviour)

    void OnClaimUpgrade() override;
};

}  // namespace Tundralis
