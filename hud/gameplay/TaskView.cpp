/*
 * Binds the task panel's widgets to one task view model and redraws them as its properties change.
 * Init registers the model and subscribes the parts; completed-state changes lead to the
 * animations and the sound, requirement lists to a growing set of row views. Widgets are looked up
 * at each use, and a missing one skips its part or, for new rows, logs an error. The observer kept
 * by Init is handed on to the rows at each redraw, so it has to stay alive as long as lists can
 * arrive.
 */
#include "hud/gameplay/TaskView.h"

#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundContext.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/gameplay/TaskViewAnimations.h"
#include "hud/gameplay/ToolLevelRequirementView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"
#include "tasks/view_models/TaskItemRequirementView.h"

namespace Tundralis::UI {

namespace {

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject()->SetActive(active);
}

}  // namespace

void TaskView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_showGoalButton", _showGoalButton);
    fields.Reference("_progressBarRoot", _progressBarRoot);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_mainIcon", _mainIcon);
    fields.Reference("_taskDescriptionLabel", _taskDescriptionLabel);
    fields.Reference("_progressLabel", _progressLabel);
    // Kept as a plain pointer, unlike the widget references; its absence is noticed only when a
    // new row is needed.
    _requirementPrototype = fields.TemplateRef("_requirementPrototype");
    fields.Reference("_requirementsHolder", _requirementsHolder);
    fields.Reference("_toolLevelRequirementView", _toolLevelRequirementView);
    fields.Reference("_animations", _animations);
}

// Fills the same members as ReadFields, so a panel made by code runs through the same paths. Parts
// left null are caught by the checks at each use.
void TaskView::Setup(const Parts& parts) {
    _showGoalButton = parts.showGoalButton;
    _progressBarRoot = parts.progressBarRoot;
    _completedState = parts.completedState;
    _progressImage = parts.progressImage;
    _mainIcon = parts.mainIcon;
    _taskDescriptionLabel = parts.taskDescriptionLabel;
    _progressLabel = parts.progressLabel;
    _requirementPrototype = parts.requirementPrototype;
    _requirementsHolder = parts.requirementsHolder;
    _toolLevelRequirementView = parts.toolLevelRequirementView;
    _animations = parts.animations;
}

void TaskView::Init(std::shared_ptr<ITaskViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    // Has to be set before the requirement list is subscribed below, since a subscription may
    // deliver at once and RedrawRequirements dereferences this pointer.
    _reactivePropertyObserver = &observer;
    if (viewModel == nullptr) return;
    // The parameter is moved from here, so everything below reads the model through the member.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    ITaskViewModel* vm = _viewModel.get();
    // First: a fresh task's false starts the new-task animation at once.
    observer.Subscribe(&vm->ShowCompletedState(), this, [this](bool show) { OnShowCompletedStateChanged(show); });
    observer.Subscribe(&vm->IsProgressBarVisible(), this,
                       [this](bool visible) { SetActive(_progressBarRoot.Get(), visible); });
    observer.Subscribe(&vm->Progress(), this, [this](float progress) {
        if (Engine::Image* image = _progressImage.Get()) image->SetFillAmount(progress);
    });
    observer.Subscribe(&vm->ProgressText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _progressLabel.Get()) label->SetText(text);
    });
    // Without requirements the list isn't subscribed at all; rows made for an earlier task stay
    // under the holder, which is hidden as a whole.
    const bool hasRequirements = vm->HasRequirements();
    if (hasRequirements)
        observer.Subscribe(&vm->TaskItemRequirementViewModels(), this,
                           [this](const ITaskViewModel::Rows& list) { RedrawRequirements(list); });
    SetActive(_requirementsHolder.Get(), hasRequirements);
    SetActive(_toolLevelRequirementView.Get(), vm->IsToolLevelRequirementVisible());
    if (Engine::Image* icon = _mainIcon.Get()) {
        // A task without an icon hides the icon's object, so no sprite of an earlier task stays in
        // view.
        icon->GetGameObject()->SetActive(!vm->MainIcon().empty());
        icon->SetSprite(vm->MainIcon());
    }
    if (Engine::Text* label = _taskDescriptionLabel.Get()) label->SetText(vm->TaskDescription());
    if (vm->IsToolLevelRequirementVisible())
        if (ToolLevelRequirementView* row = _toolLevelRequirementView.Get())
            row->Init(vm->ToolRequirementViewModel(), observer, this);
}

// Only a completed state on a panel active in the hierarchy waits. A fresh task, or a change on an
// inactive panel, is drawn within this call.
void TaskView::OnShowCompletedStateChanged(bool show) {
    if (show && GetGameObject()->IsActiveInHierarchy()) {
        // The rest of this frame first: the panel may still be laying out.
        Engine::StartRoutine(*this, RedrawCompletedNextFrame());
        return;
    }
    RedrawCompletedState(show);
}

Engine::Routine TaskView::RedrawCompletedNextFrame() {
    // The routine's one suspension point; the completed redraw runs when the engine resumes it.
    co_yield nullptr;
    RedrawCompletedState(true);
}

// The decoration is switched first, then the matching animation starts. False returns before the
// audio part, so the sound belongs to completed tasks alone.
void TaskView::RedrawCompletedState(bool visible) {
    SetActive(_completedState.Get(), visible);
    TaskViewAnimations* animations = _animations.Get();
    if (!visible) {
        if (animations != nullptr) animations->PlayNewTaskAnimation();
        return;
    }
    if (animations != nullptr) animations->PlayTaskCompletedAnimation();
    // Both the resources and the sounds may be absent; the panel then completes silently.
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    if (KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr)
        KorvaneAudio::Sounds::Play2D(sounds->TaskComplete, KorvaneAudio::SoundContext::Of(this));
}

// Rows are matched to the list by index. With 3 rows made, a list of 5 rebinds rows 0 to 2 and
// makes 3 and 4; a following list of 2 rebinds rows 0 and 1 and hides 2 to 4.
void TaskView::RedrawRequirements(const ITaskViewModel::Rows& list) {
    const size_t count = static_cast<size_t>(list.Count());
    const size_t made = _instantiatedItemViews.size();
    for (size_t i = 0; i < count && i < made; ++i) {
        Tasks::TaskItemRequirementView* row = _instantiatedItemViews[i].Get();
        // A row whose object is gone keeps its slot, so the indexes of the rows after it still
        // match the list.
        if (row == nullptr) continue;
        row->Init(list[static_cast<int>(i)], *_reactivePropertyObserver);
        row->GetGameObject()->SetActive(true);
    }
    for (size_t i = made; i < count; ++i) {
        Engine::RectTransform* holder = _requirementsHolder.Get();
        if (_requirementPrototype == nullptr || holder == nullptr) {
            // The cause would be the same for each remaining row, so the loop stops after one
            // error; rows bound above stay in use.
            Engine::Log::Error("[TaskView] Requirement rows without a row template or holder");
            break;
        }
        Engine::GameObject* object = _spareRows.Take(*_requirementPrototype, holder->GetTransform());
        auto* row = object != nullptr ? object->GetComponent<Tasks::TaskItemRequirementView>() : nullptr;
        if (row == nullptr) {
            Engine::Log::Error("[TaskView] The row template has no TaskItemRequirementView");
            // Without the component the object can't be bound or tracked, so it is destroyed
            // rather than left under the holder.
            if (object != nullptr) Engine::Destroy(object);
            break;
        }
        row->Init(list[static_cast<int>(i)], *_reactivePropertyObserver);
        object->SetActive(true);
        // Recorded only after both checks, so the vector gets no entry for a failed row.
        _instantiatedItemViews.emplace_back(row);
    }
    // Surplus rows are only hidden and wait for a longer list. After a break above, fewer rows
    // than requirements exist and this loop has nothing to do.
    for (size_t i = count; i < _instantiatedItemViews.size(); ++i)
        if (Tasks::TaskItemRequirementView* row = _instantiatedItemViews[i].Get()) row->GetGameObject()->SetActive(false);
}

// Makes at most one row per call, so the caller can spread the cost. From an empty pool with a
// count of 3, three calls return true and the fourth false. The test uses the number made, not the
// number waiting, so rows already drawn aren't replaced.
bool TaskView::PrewarmRequirementRow(int count) {
    if (_requirementPrototype == nullptr || _spareRows.MadeCount() >= count) return false;
    _spareRows.Make(*_requirementPrototype, GetTransform());
    return true;
}

void TaskView::OnShowGoalButtonClick() {
    // A click that comes before Init has supplied a model does nothing.
    if (_viewModel != nullptr) _viewModel->HandleShowGoalButtonClick();
}

void TaskView::OnEnable() {
    // The pair of object and method must equal the one OnDisable removes; otherwise each further
    // enabling would add another listener and one click would be handled several times.
    if (Brask::UICore::UIButton* button = _showGoalButton.Get())
        button->onClick().AddListener({this, &TaskView::OnShowGoalButtonClick});
}

void TaskView::OnDisable() {
    if (Brask::UICore::UIButton* button = _showGoalButton.Get())
        button->onClick().RemoveListener({this, &TaskView::OnShowGoalButtonClick});
}

}  // namespace Tundralis::UI
