/*
 * Shows a view model's header and makes one row from the template for each of its groups. Init
 * stores the model, fills the header and loads the rows; while the window is visible, each change
 * of the current task loads them again. Progress is therefore never updated in place but counted
 * afresh by the view model. Clicks come back from the rows and are passed to the view model, which
 * chooses the task to show.
 */
#include "hud/windows/BigObjectiveTaskListWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"

namespace Tundralis::UI {

void BigObjectiveTaskListWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    _templateTask = fields.TemplateRef("_templateTask");
    fields.Reference("_taskDescriptionLabel", _taskDescriptionLabel);
    fields.Reference("_taskTitleLabel", _taskTitleLabel);
    fields.Reference("_taskIcon", _taskIcon);
    fields.Reference("_parentTasks", _parentTasks);
}

void BigObjectiveTaskListWindow::SetParts(const Parts& parts) {
    _templateTask = parts.templateTask;
    _taskDescriptionLabel = parts.description;
    _taskTitleLabel = parts.title;
    _taskIcon = parts.icon;
    _parentTasks = parts.parentTasks;
}

void BigObjectiveTaskListWindow::Init(std::shared_ptr<BigObjectiveTaskListWindowViewModel> viewModel) {
    _model = std::move(viewModel);
    // A null model stops here, leaving the header and the rows as they were.
    if (_model == nullptr) return;
    if (Engine::Image* icon = _taskIcon.Get()) {
        icon->SetSprite(_model->TaskIcon);
        // One factor for all three axes: a scale of 1.5 gives (1.5, 1.5, 1.5).
        icon->GetTransform()->SetLocalScale(glm::vec3(1.0f) * _model->TaskIconScale);
    }
    if (Engine::Text* description = _taskDescriptionLabel.Get()) description->SetText(_model->TaskDescription);
    if (Engine::Text* title = _taskTitleLabel.Get()) title->SetText(_model->TaskTitle);
    OverrideOffset(_model->Offset);
    LoadTasks();
}

void BigObjectiveTaskListWindow::LoadTasks() {
    _rows.clear();
    Engine::RectTransform* parent = _parentTasks.Get();
    if (parent == nullptr) return;
    Engine::Transform* holder = parent->GetTransform();
    // Destroyed objects go at the end of the frame: taken out of the holder at once.
    for (int i = holder->GetChildCount() - 1; i >= 0; --i) {
        // Going from the last child down matters because detaching shortens the child list. Going
        // up over A, B and C would remove A, then find C at index 1 and leave B behind.
        Engine::GameObject* child = holder->GetChild(i)->GetGameObject();
        child->GetTransform().SetParent(nullptr, false);
        Engine::Destroy(child);
    }
    // Checked only after the clearing, so without a model or a template the list ends up empty
    // instead of showing old rows.
    if (_model == nullptr || _templateTask == nullptr) return;
    for (const BigObjectiveTaskGroup& group : _model->RequiredTasks) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_templateTask, holder);
        auto* row = made != nullptr ? made->GetComponent<BigObjectiveMicroTask>() : nullptr;
        // An instance without the row component is not filled and gets no entry in the row list.
        if (row == nullptr) continue;
        row->OnClick.Subscribe([this](BigObjectiveMicroTask* clicked) { OnTaskClick(clicked); });
        // The row keeps the address of this group, which is why the loop takes it by reference
        // from the model and not as a copy.
        row->Init(group, _model->CompletedCount(group));
        _rows.emplace_back(row);
    }
}

void BigObjectiveTaskListWindow::OnTaskClick(BigObjectiveMicroTask* row) {
    if (_model == nullptr || row == nullptr || row->GetTask() == nullptr) return;
    _model->ShowFirstUnfinished(*row->GetTask());
}

void BigObjectiveTaskListWindow::OnBecomeVisible() {
    WorldWindow::OnBecomeVisible();
    // Following the story needs a model with a session at this moment, so Init has to come before
    // the window becomes visible.
    if (_model == nullptr || _model->SessionModel == nullptr) return;
    _currentTaskChanged = Engine::Subscription(_model->SessionModel->CurrentTaskChangedEvent(),
                                               [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { LoadTasks(); });
}

void BigObjectiveTaskListWindow::OnBecomeInvisible() {
    WorldWindow::OnBecomeInvisible();
    // Ends the rebuilding while the window is off screen; the next OnBecomeVisible subscribes
    // anew.
    _currentTaskChanged.Reset();
}

}  // namespace Tundralis::UI
