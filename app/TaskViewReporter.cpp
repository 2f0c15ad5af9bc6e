/*
 * Owns one task view model at a time and prints its class, description, row changes and
 * completion. Start builds it at once, while OnTaskChanged only sets a deadline that Frame acts
 * on, so the old view model goes on being reported until then. Rebuild and Release both dispose of
 * a disposable view model before dropping it. The task and models are held as raw pointers, which
 * Release clears.
 */
#include "app/TaskViewReporter.h"

#include "framework/IDisposable.h"
#include "framework/TypeExtensions.h"
#include "hud/gameplay/TaskViewModelTypes.h"
#include "spine/connection/GameplayTime.h"
#include "tasks/core/Task.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis::Host {

TaskViewReporter::~TaskViewReporter() { Release(); }

void TaskViewReporter::Start(Gameplay::Tasks::Task* current, IModelsHolder& models) {
    _models = &models;
    _current = current;
    Rebuild();
}

void TaskViewReporter::OnTaskChanged(Gameplay::Tasks::Task* current) {
    _current = current;
    // A further change within the delay moves the deadline: changes at 10.0 and 11.0 give one
    // rebuild at 13.5, for the later task.
    _rebuildAt = GameplayTime::Now() + TaskViewUpdateDelay;
    _rebuildPending = true;
}

void TaskViewReporter::Frame() {
    if (_rebuildPending && GameplayTime::Now() >= _rebuildAt) {
        _rebuildPending = false;
        Rebuild();
    }
    if (_viewModel == nullptr) return;
    ReportRows();
    if (!_completedReported && _viewModel->ShowCompletedState().Value()) {
        _completedReported = true;
        _print("task view completed: " + _className);
    }
}

void TaskViewReporter::Release() {
    if (auto* disposable = dynamic_cast<Brask::IDisposable*>(_viewModel.get())) disposable->Dispose();
    _viewModel = nullptr;
    _models = nullptr;
    _current = nullptr;
    _rebuildPending = false;
    _rows.clear();
}

void TaskViewReporter::Rebuild() {
    // The cast yields null for an empty pointer and for a class that is not disposable, so both
    // simply pass.
    if (auto* disposable = dynamic_cast<Brask::IDisposable*>(_viewModel.get())) disposable->Dispose();
    _viewModel = nullptr;
    _rows.clear();
    _completedReported = false;
    if (_current == nullptr || _models == nullptr) return;
    const UI::TaskViewModelTypes::Factory* factory = UI::TaskViewModelTypes::Find(_current->ViewModelType());
    // A view model type with no factory leaves nothing to report until a later rebuild.
    if (factory == nullptr) return;
    _viewModel = (*factory)(*_current, *_models);
    if (_viewModel == nullptr) return;
    _viewModel->ViewModelCreated();
    const UI::ITaskViewModel& made = *_viewModel;
    _className = Brask::TypeExtensions::GetName(typeid(made));
    _print("task view: " + _className + " \"" + _viewModel->TaskDescription() + "\"");
}

void TaskViewReporter::ReportRows() {
    if (!_viewModel->HasRequirements()) return;
    const UI::ITaskViewModel::Rows& rows = _viewModel->TaskItemRequirementViewModels();
    // Rows are matched by position. A changed count resets every record to unseen, so all the rows
    // print again.
    if (_rows.size() != static_cast<size_t>(rows.Count())) _rows.assign(static_cast<size_t>(rows.Count()), Row{});
    for (int i = 0; i < rows.Count(); ++i) {
        if (rows[i] == nullptr) continue;
        const std::string& description = rows[i]->Description().Value();
        const bool done = rows[i]->IsCompleted().Value();
        Row& row = _rows[static_cast<size_t>(i)];
        if (row.seen && row.description == description && row.done == done) continue;
        row.seen = true;
        row.description = description;
        row.done = done;
        _print("task row: " + description + (done ? " done" : " open"));
    }
}

}  // namespace Tundralis::Host
