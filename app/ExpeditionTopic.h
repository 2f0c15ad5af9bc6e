#pragma once

#include "app/StateModelTopic.h"
#include "platform/core/Event.h"

#include <utility>
#include <vector>

namespace Tundralis::Gameplay {
class ChunkGoal;
class ExpeditionChunkGoalModel;
}

namespace Tundralis::Host {

// "expedition": the run's chunks and goals: "chunk <chunk id> last=<true|false>"
// at each adventure chunk change, "goal <goal class> \"<description>\"" at each
// goal shown and "goal completed <goal class>".
class ExpeditionTopic : public StateModelTopic<Gameplay::ExpeditionChunkGoalModel> {
private:
    void Listen(Gameplay::ExpeditionChunkGoalModel& goals, GameStateBase& state) override;
    void Unlisten() override { _goalsCompleted.clear(); }

    // One completion listener per goal shown in the current chunk.
    std::vector<std::pair<const Gameplay::ChunkGoal*, Engine::Subscription>> _goalsCompleted;
};

}  // namespace Tundralis::Host
