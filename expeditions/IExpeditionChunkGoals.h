#pragma once

namespace Tundralis::Gameplay::Expeditions {

// What the expedition's cinematic model needs of the chunk goals
// (ExpeditionChunkGoalModel implements it).
class IExpeditionChunkGoals {
public:
    virtual ~IExpeditionChunkGoals() = default;
    // Refreshes the current goal; `activate` also starts it.
    virtual void UpdateCurrentGoal(bool activate) = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
