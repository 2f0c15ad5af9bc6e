#pragma once

#include <vector>

#include "app/StateModelTopic.h"

namespace Engine {
class Animator;
}
namespace Tundralis::Gameplay {
class BaseNPC;
class NpcBehaviorModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Host {

// "npc": each change of a scene NPC's attend poses (the animator bools its
// behaviours drive): `npc: Crafter IsLooking true`; each end of an
// interrupting NPC's interrupt clip: `npc: Tinkerer interrupt ended`.
class NpcTopic : public StateModelTopic<Gameplay::NpcBehaviorModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::NpcBehaviorModel& model, GameStateBase& state) override;
    void Unlisten() override;
    bool IsReady(const Gameplay::NpcBehaviorModel& model) const override;

    struct Pose {
        Engine::Ref<Gameplay::BaseNPC> npc;
        int parameter = 0;
        bool shown = false;
    };

    std::vector<Pose> _poses;
};

}  // namespace Tundralis::Host
