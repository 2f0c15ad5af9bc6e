#pragma once

#include <vector>

#include "app/StateModelTopic.h"
#include "framework/Guid.h"
#include "scavenges/huntress/HuntressState.h"

namespace Tundralis {
class HuntressScavengeModel;
}

namespace Tundralis::Host {

// "huntress": the state of each of the huntress's scavenge events as the
// model has it once loaded, then each state an event moves to:
// `huntress: HuntressScavenge_Woods InProgress`.
class HuntressTopic : public StateModelTopic<HuntressScavengeModel> {
public:
    void Frame() override;

private:
    void Listen(HuntressScavengeModel& model, GameStateBase& state) override;
    void Unlisten() override;
    bool IsReady(const HuntressScavengeModel& model) const override;
    void PrintEvent(const Brask::Guid& id, HuntressScavengeState state);

    struct Shown {
        Brask::Guid id;
        HuntressScavengeState state = HuntressScavengeState::None;
    };

    std::vector<Shown> _shown;
};

}  // namespace Tundralis::Host
