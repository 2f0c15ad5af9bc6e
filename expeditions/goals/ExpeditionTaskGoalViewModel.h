#pragma once

#include <functional>
#include <memory>
#include <string>

#include "expeditions/goals/IExpeditionTaskGoalViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {
class ISniperModeEvents;
class ISniperModeState;
}

namespace Tundralis::Gameplay {

class ChunkGoal;
class IChunkGoalObjectsHandler;
class IGameplayCameraFocus;

// The shown chunk goal in the HUD task panel: "current/total", the fill in
// whole percent, the completed state, and the camera sent to the goal's
// targets when it starts (unless sniper mode is on; then when it ends), when
// asked, or on the panel's button.
class ExpeditionTaskGoalViewModel : public IExpeditionTaskGoalViewModel, public Brask::IDisposable {
public:
    static inline const Engine::Color NotCompletedColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    static inline const Engine::Color CompletedColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    static inline const char* const ProgressFailedMessage = "Sth went wrong with updating goal progress. Goal ";
    static constexpr const char* GoalDoneSound = "ExpGoalDone";

    struct Collaborators {
        IGameplayCameraFocus* camera = nullptr;
        const ISniperModeState* sniperState = nullptr;
        ISniperModeEvents* sniperEvents = nullptr;
        // The HUD window is on the stack and fully shown.
        std::function<bool()> isHudFullyVisible;
        // Plays the goal-done sound (2D); none plays nothing.
        std::function<void()> playGoalDone;
    };

    ExpeditionTaskGoalViewModel(ChunkGoal& chunkGoal, IChunkGoalObjectsHandler* chunkGoalHandler,
                                Collaborators collaborators, bool wasTargetShownCached);
    ~ExpeditionTaskGoalViewModel() override;

    bool HasRequirements() const override { return false; }
    bool IsToolLevelRequirementVisible() const override { return false; }
    const std::string& TaskDescription() const override;
    const std::string& MainIcon() const override;
    UI::Tasks::IToolLevelRequirementViewModel* ToolRequirementViewModel() const override { return nullptr; }
    Brask::Reactive::IReactiveProperty<bool>& ShowCompletedState() override { return _isCompletedStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsProgressBarVisible() override { return _progressBarVisible; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _goalProgressPercent; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return _goalProgress; }
    Rows& TaskItemRequirementViewModels() override { return _taskItemRequirementViewModels; }
    Brask::Reactive::IReactiveProperty<Engine::Color>& ProgressColor() override { return _progressColor; }
    void HandleShowGoalButtonClick() override;

    // Shows the target now (the HUD has just shown).
    void ForceShowTarget() { ShowTarget(); }
    bool WasTargetShown() const { return _wasTargetShown; }
    // Null once disposed.
    ChunkGoal* Goal() const { return _currentChunkGoal; }
    // Lets go of the goal and sniper mode (the texts stay); a second call does nothing.
    void Dispose() override;

private:
    void UpdateProgress();
    void TryShowTarget();
    void ShowTarget();
    void OnGoalCompleted();

    Brask::Reactive::ReactiveProperty<bool> _progressBarVisible{true};
    Brask::Reactive::ReactiveProperty<std::string> _goalProgress;
    Brask::Reactive::ReactiveProperty<float> _goalProgressPercent{0.0f};
    Brask::Reactive::ReactiveProperty<Engine::Color> _progressColor{NotCompletedColor};
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible{false};
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<UI::Tasks::ITaskItemRequirementViewModel>>
        _taskItemRequirementViewModels;
    Collaborators _c;
    ChunkGoal* _currentChunkGoal;
    IChunkGoalObjectsHandler* _chunkGoalHandler;
    // Kept as made: the panel may show them after the goal is gone.
    std::string _description;
    std::string _icon;
    bool _wasTargetShown;
    Engine::Subscription _started;
    Engine::Subscription _completed;
    Engine::Subscription _progressChanged;
    Engine::Subscription _sniperChanged;
};

}  // namespace Tundralis::Gameplay
