#pragma once

namespace Tundralis::Gameplay::Expeditions {

// What the expedition's cinematic model and state need of the chunk goals
// (ExpeditionChunkGoalModel implements it).
class IExpeditionChunkGoals {
public:
    virtual ~IExpeditionChunkGoals() = default;
    // Refreshes the current goal; `activate` also starts it.
    virtual void UpdateCurrentGoal(bool activate) = 0;
    // Points the camera at the current goal's target.
    virtual void FocusCurrentGoalTarget() = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
