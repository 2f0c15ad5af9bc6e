/*
 * Marks the vehicle on the HUD for a leave goal. The context gathers the UI, icon and vehicle
 * point; the constructor takes the indicator layer from the gameplay window, or listens for that
 * window if it has none yet. Activate adds the marker and OnGoalCompleted removes it, both by the
 * same vehicle point.
 */
#include "expeditions/goals/LeaveChunkGoal.h"

#include <utility>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/IconsCollection.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "ui_framework/entity/IUICallbacksBridge.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

// Each lookup is optional: whatever is missing leaves its field at the default, so a goal can be
// built without a HUD or a driving scene.
LeaveGoalContext LeaveGoalContext::From(IModelsHolder& models) {
    LeaveGoalContext context;
    if (auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true)) context.ui = adapter->GetUIModel();
    if (context.ui != nullptr) context.uiEvents = &context.ui->Events();
    if (auto* settings = models.Get<SettingsModel>(true))
        if (const auto* icons = settings->Local().IconsCollection<IconsCollection>()) context.snowMobileIcon = icons->SnowMobileIcon();
    if (auto* scenes = models.Get<ScenesModel>(true))
        if (auto* scene = scenes->TryGetActiveSceneContext<GameplaySceneContext>(true))
            if (auto* path = dynamic_cast<DrivingSpline*>(scene->DrivingSpline()))
                if (DriveVehicle* vehicle = path->GetVehicle()) context.vehicleBackPoint = vehicle->BackPoint();
    return context;
}

template <typename S>
LeaveChunkGoal<S>::LeaveChunkGoal(const ChunkGoalSettings& settings, IModelsHolder& models, LeaveGoalContext context)
    : ForcedChunkGoal<S>(settings, models), _context(std::move(context)) {
    if (_context.ui != nullptr)
        if (auto* window = _context.ui->GetWindow<UI::IGameplayWindow>()) _indicatorViewModel = window->OffScreenTargetIndicators();
    // Listening is needed only when the layer could not be had at once; without UI events the goal
    // stays without one.
    if (_indicatorViewModel == nullptr && _context.uiEvents != nullptr) {
        _shown = _context.uiEvents->SubscribeUIEntityShowingCompleted(
            [this](Brask::UICore::UIEntity* entity) { HandleUIEntityShown(entity); });
        _listening = true;
    }
}

template <typename S>
void LeaveChunkGoal<S>::HandleUIEntityShown(Brask::UICore::UIEntity* entity) {
    // The event reports other UI entities as well, so the cast picks out the gameplay window.
    // Listening goes on until Dispose, and a window shown later replaces the stored layer.
    if (auto* window = dynamic_cast<UI::IGameplayWindow*>(entity)) _indicatorViewModel = window->OffScreenTargetIndicators();
}

template <typename S>
void LeaveChunkGoal<S>::Activate() {
    ForcedChunkGoal<S>::Activate();
    ShowShowBikeIndicator();
}

template <typename S>
void LeaveChunkGoal<S>::ShowShowBikeIndicator() {
    if (_indicatorViewModel == nullptr) return;
    _indicatorViewModel->AddIndicator(_context.vehicleBackPoint, _context.snowMobileIcon,
                                      UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::Defaultindicator, 1.0f);
}

template <typename S>
void LeaveChunkGoal<S>::OnGoalCompleted() {
    ForcedChunkGoal<S>::OnGoalCompleted();
    // Must name the same point that was given to AddIndicator, which holds because the context is
    // not changed after construction.
    if (_indicatorViewModel != nullptr) _indicatorViewModel->RemoveIndicator(_context.vehicleBackPoint);
}

template <typename S>
void LeaveChunkGoal<S>::Dispose() {
    // The flag is set only where the event source was non-null, so it also guards the dereference
    // below. It makes a second call harmless, as when the destructor follows an explicit Dispose.
    if (!_listening) return;
    _listening = false;
    _context.uiEvents->UnsubscribeUIEntityShowingCompleted(_shown);
}

// The member bodies are in this file and the header declares these two instantiations extern, so a
// further settings type needs its own line here and there.
template class LeaveChunkGoal<LeaveAreaGoalSettings>;
template class LeaveChunkGoal<LeaveExpeditionGoalSettings>;

}  // namespace Tundralis::Gameplay
