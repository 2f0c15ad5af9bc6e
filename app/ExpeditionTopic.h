#pragma once

#include "app/StateModelTopic.h"
#include "platform/core/Event.h"

#include <vector>

namespace Tundralis::Gameplay {
class ChunkGoal;
class ExpeditionChunkGoalModel;
}

namespace Tundralis::Host {

// "expedition": the run's chunks and goals: "chunk <chunk id> last=<true|false>"
// at each adventure chunk change, "goal <goal class> \"<description>\"" at each
// goal shown, "goal progress <goal class> <current>/<total>" at each change of
// a shown goal's progress and "goal completed <goal class>" (after an NPC
// goal, "survivor on the vehicle <npc id>" for each survivor seated on the
// vehicle); and the defence
// a horde goal's destroy variant starts: "defense started <object id>",
// "defense finished <object id>", "defense object destroyed <object id>".
class ExpeditionTopic : public StateModelTopic<Gameplay::ExpeditionChunkGoalModel> {
private:
    void Listen(Gameplay::ExpeditionChunkGoalModel& goals, GameStateBase& state) override;
    void Unlisten() override { _shownGoals.clear(); }

    // The progress and completion listeners of each goal shown in the current chunk.
    struct ShownGoal {
        const Gameplay::ChunkGoal* goal = nullptr;
        Engine::Subscription progress;
        Engine::Subscription completed;
    };
    std::vector<ShownGoal> _shownGoals;
};

}  // namespace Tundralis::Host
