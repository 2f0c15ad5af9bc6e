#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "combat/sniper/windows/ISniperModeWindowViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

namespace Tundralis {
class DefenseObjectsSettings;
class IActiveScavengeSource;
class IGameplaySessionTasks;
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class ObjectDefenseModel;
class SniperCamera;
class SniperModeModel;
namespace Expeditions {
class IExpeditionActivity;
class IExpeditionGoalTaskPanel;
}
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

class DefenseObjectViewModel;
class VisionBlockPanelViewModel;

// The sniper window's state: the scope states and the firing gesture (press
// to scope in, lift to fire once fully scoped, zoom out after a lift), the
// reload bar, the scope edge that lags behind fast turns, the task panel
// refreshed a while after each task change, the object-defence panel, and the
// blackout that hides the camera flight.
class SniperModeWindowViewModel final : public ISniperModeWindowViewModel {
public:
    static constexpr float TaskViewUpdateDelay = 2.5f;
    static constexpr float Never = std::numeric_limits<float>::max();

    // The blackout panel of the UI facade; both may be missing (then only its fades run).
    struct VisionBlock {
        std::function<void(std::shared_ptr<VisionBlockPanelViewModel>)> show;
        std::function<void()> hide;
    };
    // Any collaborator but the mode may be missing; its part is skipped.
    struct Collaborators {
        Gameplay::SniperModeModel* sniperMode = nullptr;
        IModelsHolder* models = nullptr;
        IGameplaySessionTasks* session = nullptr;
        IActiveScavengeSource* scavenges = nullptr;
        Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
        // The chunk goals' panel; used only when an expedition is active at creation.
        Gameplay::Expeditions::IExpeditionGoalTaskPanel* goalTaskPanel = nullptr;
        Engine::Event<int>* frameTick = nullptr;
        Gameplay::ObjectDefenseModel* objectDefense = nullptr;
        const DefenseObjectsSettings* defenseSettings = nullptr;
        // The gameplay clock, seconds.
        std::function<float()> clock;
        VisionBlock visionBlock;
    };

    explicit SniperModeWindowViewModel(Collaborators collaborators);
    ~SniperModeWindowViewModel() override;
    SniperModeWindowViewModel(const SniperModeWindowViewModel&) = delete;
    SniperModeWindowViewModel& operator=(const SniperModeWindowViewModel&) = delete;

    float ScopeFadeTime() const override;
    Engine::Ease ScopeFadeEase() const override;
    Gameplay::ISniperComponentAccessor* SniperComponentAccessor() const override;
    DefenseObjectViewModel* GetDefenseObjectViewModel() const override { return _defenseObjectViewModel.get(); }
    Property<bool>& IsScoped() override { return _isScoped; }
    Property<bool>& IsCancelButtonVisible() override { return _isCancelButtonVisible; }
    Property<bool>& IsTaskViewVisible() override { return _isTaskViewVisible; }
    Property<bool>& AreElementsVisible() override { return _areElementsVisible; }
    Property<bool>& IsDefenseObjectViewVisible() override { return _isDefenseObjectViewVisible; }
    Property<float>& ReloadProgress() override { return _reloadProgress; }
    Property<glm::vec2>& ScopeEdgeOffset() override { return _scopeEdgeOffset; }
    Property<std::shared_ptr<ITaskViewModel>>& TaskViewModel() override { return _taskViewModel; }
    void HandleScopeTriggerPointerDown() override;
    void HandleScopeTriggerPointerUp() override;
    void HandleTouchStateChanged(bool isActive) override;
    void HandleAdditionalHorizontalInput(int direction) override;
    void HandleCancelZoomButtonClick() override { ZoomOut(); }
    void HandleExitButtonClick() override;
    // Removes every handler, stops its timers, lifts a blackout still up and
    // disposes the panels' view models; a second call does nothing.
    void Dispose() override;

    bool IsShooting() const { return _isShooting; }
    float UpdateTaskViewModelTime() const { return _updateTaskViewModelTime; }
    VisionBlockPanelViewModel* Blackout() const { return _visionBlock.get(); }

private:
    float Now() const;
    Gameplay::SniperCamera* ActiveCamera() const;
    void StartBlackout();
    void ZoomOutDelayed();
    void ZoomOut();
    void Shoot();
    void OnShotCompleted();
    void OnFrameTick();
    void UpdateScopeEdge();
    void UpdateTaskViewModel();
    void DisposeTaskViewModel();
    void RefreshTaskViewVisibility();

    Collaborators _c;
    Brask::Reactive::ReactiveProperty<bool> _isScoped;
    Brask::Reactive::ReactiveProperty<bool> _isCancelButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isTaskViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _areElementsVisible;
    Brask::Reactive::ReactiveProperty<bool> _isDefenseObjectViewVisible;
    Brask::Reactive::ReactiveProperty<float> _reloadProgress;
    Brask::Reactive::ReactiveProperty<glm::vec2> _scopeEdgeOffset;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ITaskViewModel>> _taskViewModel;
    std::unique_ptr<DefenseObjectViewModel> _defenseObjectViewModel;
    std::shared_ptr<VisionBlockPanelViewModel> _visionBlock;
    bool _visionBlockShown = false;
    bool _isShooting = false;
    bool _isTouchInputActive = false;
    bool _forceHideTaskView = false;
    bool _shouldShowTaskView = false;
    // Panels this view model made itself are its to dispose; a goal's panel handed
    // over by the goal model is shared with the HUD.
    bool _ownsTaskViewModel = false;
    Gameplay::Expeditions::IExpeditionGoalTaskPanel* _goalTaskPanel = nullptr;
    float _updateTaskViewModelTime = 0.0f;
    float _reloadValue = 1.0f;
    Engine::Tween _reloadTween;
    bool _disposed = false;

    Engine::Subscription _taskViewForcedHiddenChanged;
    Engine::Subscription _fullyScoped;
    Engine::Subscription _currentTaskChanged;
    Engine::Subscription _frameTick;
    Engine::Subscription _defenseStarted;
    Engine::Subscription _defenseFinished;
    Engine::Subscription _objectDestroyed;
    Engine::Subscription _goalViewModelChanged;
};

}  // namespace Tundralis::UI
