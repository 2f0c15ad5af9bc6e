/*
 * Draws one requirement row from its view model and keeps it current through observer
 * subscriptions. Init binds the row; after that, changes in the view model drive the icon, the
 * text, the completed look and the sub-rows. Sub-rows are the same component, bound through the
 * same observer, so rows can nest. The slide-out tween and the reopening of a row share the rect
 * transform, and stopping the tween must come before its position is read or the row is shown
 * again.
 */
#include "tasks/view_models/TaskItemRequirementView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI::Tasks {

void TaskItemRequirementView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_description", _description);
    fields.Reference("_completedIcon", _completedIcon);
    fields.Reference("_showSourceButton", _showSourceButton);
    fields.Reference("_findIcon", _findIcon);
    _disappearOnComplete = fields.Bool("_disappearOnComplete");
    _subRequirementViewPrototype = fields.TemplateRef("_subRequirementViewPrototype");
    fields.Reference("_subRequirementViewHolder", _subRequirementViewHolder);
}

// A null component, or one without a game object, is skipped, so callers can pass an unset
// reference's Get() straight in.
void TaskItemRequirementView::SetActive(Engine::Component* component, bool active) {
    if (component != nullptr && component->GetGameObject() != nullptr) component->GetGameObject()->SetActive(active);
}

// Runs again on the same view when a sub-row is reused. The rect and the observer are stored
// before the handlers are attached, because SetCompleted needs the first and RedrawSubRequirements
// the second. A null view model leaves the row without these subscriptions.
void TaskItemRequirementView::Init(std::shared_ptr<ITaskItemRequirementViewModel> viewModel,
                                   Brask::Reactive::IReactivePropertyObserver& observer) {
    _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>();
    _reactivePropertyObserver = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->Icon(), this, [this](const std::string& icon) {
        if (Engine::Image* image = _icon.Get()) image->SetSprite(icon);
    });
    observer.Subscribe(&_viewModel->Description(), this, [this](const std::string& text) {
        if (Engine::Text* label = _description.Get()) label->SetText(text);
    });
    observer.Subscribe(&_viewModel->IsCompleted(), this, [this](bool completed) { SetCompleted(completed); });
    observer.Subscribe(&_viewModel->SubRequirementsViews(), this,
                       [this](const ITaskItemRequirementViewModel::Rows& list) { RedrawSubRequirements(list); });
}

void TaskItemRequirementView::SetCompleted(bool completed) {
    SetActive(_description.Get(), !completed);
    SetActive(_completedIcon.Get(), completed);
    SetActive(_findIcon.Get(), !completed);
    if (completed) {
        AnimateDisappear();
        return;
    }
    // A row reopened during its wait or slide must lose the tween first, or the tween's end would
    // hide it again.
    StopTweens();
    GetGameObject()->SetActive(true);
}

void TaskItemRequirementView::StopTweens() {
    if (Engine::RectTransform* rect = _rectTransform.Get()) Engine::Tweens::Kill(rect, false);
}

void TaskItemRequirementView::AnimateDisappear() {
    if (!_disappearOnComplete) return;
    // The old tween is stopped before the position is read, so its OnKill can put the row back.
    // With home at y = -40 and a slide caught at -10, reading first would make -10 the new home
    // and 70 the goal instead of 40.
    StopTweens();
    Engine::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    const glm::vec2 start = rect->GetAnchoredPosition();
    // The callbacks run up to 2.75 s later, when the row or its rect may be gone, so they hold
    // Refs and test Get() before use.
    Engine::Ref<TaskItemRequirementView> self(this);
    Engine::Ref<Engine::RectTransform> target(rect);
    Engine::PropertyTweens::AnchoredPositionY(*rect, start.y + DisappearDistance, DisappearDuration)
        .SetEase(Engine::Ease::InBack)
        .SetDelay(DisappearDelay)
        .OnComplete([self, target, start] {
            // The position goes back before the row is hidden, so it reappears at its own place
            // and not 80 higher.
            if (Engine::RectTransform* moved = target.Get()) moved->SetAnchoredPosition(start);
            if (TaskItemRequirementView* view = self.Get()) view->GetGameObject()->SetActive(false);
        })
        .OnKill([target, start] {
            // Stopped early or done: the row's place is kept for its return.
            if (Engine::RectTransform* moved = target.Get()) moved->SetAnchoredPosition(start);
        });
}

// Matches views to the list by index in three passes: rebind the views there are, make the ones
// lacking, hide the surplus. With two views and a list of three, views 0 and 1 are rebound and one
// is made; a later list of one rebinds view 0 and hides views 1 and 2.
void TaskItemRequirementView::RedrawSubRequirements(const ITaskItemRequirementViewModel::Rows& list) {
    const size_t count = static_cast<size_t>(list.Count());
    for (size_t i = 0; i < count && i < _subRequirementViews.size(); ++i) {
        TaskItemRequirementView* view = _subRequirementViews[i].Get();
        if (view == nullptr) continue;
        view->Init(list[static_cast<int>(i)], *_reactivePropertyObserver);
        view->GetGameObject()->SetActive(true);
    }
    for (size_t i = _subRequirementViews.size(); i < count; ++i) {
        TaskItemRequirementView* made = CreateSubRequirement(list[static_cast<int>(i)]);
        // Stopping here keeps view i matched to list item i; going on after a failure would shift
        // the later views by one.
        if (made == nullptr) break;
        _subRequirementViews.emplace_back(made);
    }
    for (size_t i = count; i < _subRequirementViews.size(); ++i)
        if (TaskItemRequirementView* view = _subRequirementViews[i].Get()) view->GetGameObject()->SetActive(false);
}

TaskItemRequirementView* TaskItemRequirementView::CreateSubRequirement(
    const std::shared_ptr<ITaskItemRequirementViewModel>& viewModel) {
    Engine::RectTransform* holder = _subRequirementViewHolder.Get();
    if (_subRequirementViewPrototype == nullptr || holder == nullptr) {
        Engine::Log::Error("[TaskItemRequirementView] Sub-rows without a sub-row template or holder");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(*_subRequirementViewPrototype, holder->GetTransform());
    auto* view = made != nullptr ? made->GetComponent<TaskItemRequirementView>() : nullptr;
    if (view == nullptr) {
        Engine::Log::Error("[TaskItemRequirementView] The sub-row template has no TaskItemRequirementView");
        // A copy without the component cannot be bound, so it is destroyed rather than left under
        // the holder.
        if (made != nullptr) Engine::Destroy(made);
        return nullptr;
    }
    view->Init(viewModel, *_reactivePropertyObserver);
    made->SetActive(true);
    return view;
}

void TaskItemRequirementView::OnShowSourceButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleShowSourceButtonClick();
}

// Paired with OnDisable: the listener is there only while the row is enabled, and showing a reused
// row again does not add a second one.
void TaskItemRequirementView::OnEnable() {
    if (Brask::UICore::UIButton* button = _showSourceButton.Get())
        button->onClick().AddListener({this, &TaskItemRequirementView::OnShowSourceButtonClick});
}

void TaskItemRequirementView::OnDisable() {
    if (Brask::UICore::UIButton* button = _showSourceButton.Get())
        button->onClick().RemoveListener({this, &TaskItemRequirementView::OnShowSourceButtonClick});
}

}  // namespace Tundralis::UI::Tasks
