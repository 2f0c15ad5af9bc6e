#pragma once

#include <memory>
#include <vector>

#include "framework/pools/SpareInstances.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Engine {
class Template;
}
namespace Tundralis::UI::Tasks {
class TaskItemRequirementView;
}

namespace Tundralis::UI {

class TaskViewAnimations;
class ToolLevelRequirementView;

// The HUD's task panel: description, main icon, progress bar and text, one
// row per requirement, the gathering-tool row and the show-goal button, all
// from the current task's view model. A completed state plays the panel's
// completed animation and the task-complete sound; a fresh task plays the
// new-task animation. Rows are made from `_requirementPrototype` (a template)
// and reused across tasks, never destroyed. Fields: `_showGoalButton`,
// `_progressBarRoot`, `_completedState`, `_progressImage`, `_mainIcon`,
// `_taskDescriptionLabel`, `_progressLabel`, `_requirementPrototype`,
// `_requirementsHolder`, `_toolLevelRequirementView`, `_animations`.
class TaskView : public Engine::Component {
public:
    ENGINE_CLASS(TaskView, Component)

    void ReadFields(Engine::FieldReader& fields) override;
    // Null keeps the bindings and rows as they are (the observer is stored).
    void Init(std::shared_ptr<ITaskViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    const std::shared_ptr<ITaskViewModel>& ViewModel() const { return _viewModel; }
    // Every row made so far, in creation order.
    const std::vector<Engine::Ref<Tasks::TaskItemRequirementView>>& InstantiatedItemViews() const {
        return _instantiatedItemViews;
    }

    // Makes one requirement row ahead of its first draw, until `count` were
    // made ahead; false once they were. Rows made ahead wait inactive under
    // the panel and a draw takes them before it makes new ones.
    bool PrewarmRequirementRow(int count);
    int SpareRequirementRowsCount() const { return _spareRows.WaitingCount(); }

    // For panels made by code (tests): call before the object wakes.
    struct Parts {
        Brask::UICore::UIButton* showGoalButton = nullptr;
        Engine::RectTransform* progressBarRoot = nullptr;
        Engine::RectTransform* completedState = nullptr;
        Engine::Image* progressImage = nullptr;
        Engine::Image* mainIcon = nullptr;
        Engine::Text* taskDescriptionLabel = nullptr;
        Engine::Text* progressLabel = nullptr;
        const Engine::Template* requirementPrototype = nullptr;
        Engine::RectTransform* requirementsHolder = nullptr;
        ToolLevelRequirementView* toolLevelRequirementView = nullptr;
        TaskViewAnimations* animations = nullptr;
    };
    void Setup(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShowCompletedStateChanged(bool show);
    void RedrawCompletedState(bool visible);
    Engine::Routine RedrawCompletedNextFrame();
    void RedrawRequirements(const ITaskViewModel::Rows& list);
    void OnShowGoalButtonClick();

    Engine::Ref<Brask::UICore::UIButton> _showGoalButton;
    Engine::Ref<Engine::RectTransform> _progressBarRoot;
    Engine::Ref<Engine::RectTransform> _completedState;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Image> _mainIcon;
    Engine::Ref<Engine::Text> _taskDescriptionLabel;
    Engine::Ref<Engine::Text> _progressLabel;
    const Engine::Template* _requirementPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requirementsHolder;
    Engine::Ref<ToolLevelRequirementView> _toolLevelRequirementView;
    Engine::Ref<TaskViewAnimations> _animations;
    Brask::Reactive::IReactivePropertyObserver* _reactivePropertyObserver = nullptr;
    std::vector<Engine::Ref<Tasks::TaskItemRequirementView>> _instantiatedItemViews;
    Brask::SpareInstances _spareRows;
    std::shared_ptr<ITaskViewModel> _viewModel;
};

}  // namespace Tundralis::UI
