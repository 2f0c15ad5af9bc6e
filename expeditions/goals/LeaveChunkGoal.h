#pragma once

#include "hud/gameplay/IExpeditionLeaveGoals.h"
#include <string>

#include "expeditions/goals/ChunkGoalT.h"
#include "expeditions/goals/LeaveGoalSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {
class IUICallbacksBridge;
class UIEntity;
class UIModel;
}  // namespace Brask::UICore

namespace Tundralis::UI {
class IOffScreenTargetIndicatorsViewModel;
}

namespace Tundralis::Gameplay {

// What a leave goal reaches: the UI's show events, the HUD's indicator layer
// while the HUD window is up, the vehicle's back point and the snowmobile icon.
struct LeaveGoalContext {
    Brask::UICore::UIModel* ui = nullptr;
    Brask::UICore::IUICallbacksBridge* uiEvents = nullptr;
    Engine::Transform* vehicleBackPoint = nullptr;
    std::string snowMobileIcon;

    // From the state's models: the UI facade, the icon collection, the active scene's driving path.
    static LeaveGoalContext From(IModelsHolder& models);
};

// Tells the player to get back on the snowmobile. Never done by progress:
// other code forces it (a ride activated, the expedition exited). While
// shown, the HUD points at the vehicle with the snowmobile icon.
template <typename S>
class LeaveChunkGoal : public ForcedChunkGoal<S> {
public:
    ENGINE_CLASS(LeaveChunkGoal, ForcedChunkGoal<S>)
    LeaveChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models)
        : LeaveChunkGoal(settings, models, LeaveGoalContext::From(models)) {}
    LeaveChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models, LeaveGoalContext context);
    ~LeaveChunkGoal() override { Dispose(); }

    void Activate() override;
    void OnGoalCompleted() override;
    void Dispose() override;
    void HandleUIEntityShown(Brask::UICore::UIEntity* entity);
    UI::IOffScreenTargetIndicatorsViewModel* IndicatorViewModel() const { return _indicatorViewModel; }

private:
    void ShowShowBikeIndicator();

    LeaveGoalContext _context;
    UI::IOffScreenTargetIndicatorsViewModel* _indicatorViewModel = nullptr;
    Engine::SubscriptionId _shown = 0;
    bool _listening = false;
};

class LeaveAreaChunkGoal : public LeaveChunkGoal<LeaveAreaGoalSettings> {
public:
    ENGINE_CLASS(LeaveAreaChunkGoal, LeaveChunkGoal<LeaveAreaGoalSettings>)
    using LeaveChunkGoal::LeaveChunkGoal;
};

class LeaveExpeditionChunkGoal : public LeaveChunkGoal<LeaveExpeditionGoalSettings>,
                                 public Expeditions::IExpeditionLeaveGoal {
public:
    ENGINE_CLASS(LeaveExpeditionChunkGoal, LeaveChunkGoal<LeaveExpeditionGoalSettings>)
    using LeaveChunkGoal::LeaveChunkGoal;

    Engine::Event<const SerializableGuid&>& StartedEvent() override { return Started; }
    Engine::Event<>& TargetShownEvent() override { return TargetShown; }
};

extern template class LeaveChunkGoal<LeaveAreaGoalSettings>;
extern template class LeaveChunkGoal<LeaveExpeditionGoalSettings>;

}  // namespace Tundralis::Gameplay
