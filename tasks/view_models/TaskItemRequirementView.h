#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Engine {
class Template;
}

namespace Tundralis::UI::Tasks {

// One requirement row of the task panel: icon, text and find mark while the
// requirement is open, the check mark once it is met; with disappearing on, a
// met row waits 2 s, slides 80 up in 0.75 s and hides, and comes back in place
// as soon as it is open again. Sub-rows are made from the sub-row template and
// reused.
class TaskItemRequirementView : public Engine::Component {
public:
    ENGINE_CLASS(TaskItemRequirementView, Component)
    static constexpr float DisappearDelay = 2.0f;
    static constexpr float DisappearDuration = 0.75f;
    static constexpr float DisappearDistance = 80.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<ITaskItemRequirementViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer);

    const std::shared_ptr<ITaskItemRequirementViewModel>& ViewModel() const { return _viewModel; }
    // Every sub-row view made so far, shown or kept for reuse.
    const std::vector<Engine::Ref<TaskItemRequirementView>>& SubRequirementViews() const { return _subRequirementViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCompleted(bool completed);
    void AnimateDisappear();
    void StopTweens();
    void RedrawSubRequirements(const ITaskItemRequirementViewModel::Rows& list);
    TaskItemRequirementView* CreateSubRequirement(const std::shared_ptr<ITaskItemRequirementViewModel>& viewModel);
    void OnShowSourceButtonClick();
    static void SetActive(Engine::Component* component, bool active);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::RectTransform> _completedIcon;
    Engine::Ref<Brask::UICore::UIButton> _showSourceButton;
    Engine::Ref<Engine::RectTransform> _findIcon;
    bool _disappearOnComplete = false;
    const Engine::Template* _subRequirementViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _subRequirementViewHolder;
    std::vector<Engine::Ref<TaskItemRequirementView>> _subRequirementViews;
    Brask::Reactive::IReactivePropertyObserver* _reactivePropertyObserver = nullptr;
    std::shared_ptr<ITaskItemRequirementViewModel> _viewModel;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Tundralis::UI::Tasks
