/*
 * Connects two kinds of interactable, big objectives and their task lists, with their world
 * windows. Each kind gets a filler of three functions: one recognises the interactable, one opens
 * its window and one hides it. The start functions first check that everything they need is there,
 * then ask for the config that covers the current task, and report Nothing, Wait or Shown. The
 * view model is made inside the callback given to ShowWorldWindow, from a weak reference to the
 * world object. Start and end must agree on the owner, because the windows are opened, found and
 * hidden by it.
 */
#include "hud/windows/BigObjectiveRows.h"

#include <memory>
#include <string>
#include <vector>

#include "hud/windows/BigObjectiveTaskListWindow.h"
#include "hud/windows/BigObjectiveTaskListWindowViewModel.h"
#include "hud/windows/BigObjectiveWindow.h"
#include "hud/windows/BigObjectiveWindowViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/facade/UIModel.h"
#include "world/objectives/BigObjective.h"
#include "world/objectives/BigObjectiveTaskList.h"

namespace Tundralis::UI {

namespace {

IGameplaySessionTasks* SessionOf(IModelsHolder& models) { return FindModel<IGameplaySessionTasks>(models); }

// The result is passed on unchecked, because the task list's view model tests it for null before
// use.
const Gameplay::Tasks::ITaskLookup* TasksOf(IModelsHolder& models) {
    return FindModel<const Gameplay::Tasks::ITaskLookup>(models);
}

// An owner set on the list wins over a UIOwner component of the same object. When neither exists
// the result is null, and the callers then touch no window.
Brask::UICore::UIOwner* OwnerOf(Gameplay::BigObjectiveTaskList& list) {
    return list.UIOwner() != nullptr ? list.UIOwner() : list.GetComponent<Brask::UICore::UIOwner>();
}

// The config's groups with their tasks (named by GUID or by name) among the
// scene's tasks; a task not in the scene is left out.
std::vector<BigObjectiveTaskGroup> GroupsOf(const Gameplay::BigObjectiveTaskListTaskConfig& config,
                                            const IGameplaySessionTasks& session) {
    // Groups, and the tasks inside them, keep the authored order and not that of the session. This
    // matters later, as a click on a row goes to the first unfinished task in this order.
    std::vector<BigObjectiveTaskGroup> groups;
    for (const auto& authored : config.RequiredTasks()) {
        BigObjectiveTaskGroup group{authored.Title, authored.Icon, {}};
        for (const std::string& named : authored.Tasks)
            for (const Gameplay::Tasks::TaskSettings* task : session.CurrentTaskSettings())
                if (task != nullptr && (task->Guid() == named || task->GetName() == named)) {
                    // Stopping at the first match means one authored name adds at most one task.
                    // If a group names A, B and C and the session has no B, the group holds two
                    // tasks and its row counts up to 2, not 3.
                    group.Tasks.push_back(task);
                    break;
                }
        // Added even when none of its tasks was found, so there is one group for each authored
        // entry. An empty group counts as done at once, since 0 of 0 is complete.
        groups.push_back(std::move(group));
    }
    return groups;
}

// Leaving a task list hides its window.
void EndInteractionWithBigObjectiveTaskList(Gameplay::IInteractable& i, IModelsHolder& models) {
    // A cast to a reference throws on a wrong type, so this relies on the filler's matches test
    // having accepted the interactable first.
    auto& list = dynamic_cast<Gameplay::BigObjectiveTaskList&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = OwnerOf(list);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<BigObjectiveTaskListWindow>(owner);
}

// Leaving a big objective hides its window.
void EndInteractionWithNpc(Gameplay::IInteractable& i, IModelsHolder& models) {
    auto& objective = dynamic_cast<Gameplay::BigObjective&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = BigObjectiveWindowViewModel::OwnerOf(objective);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<BigObjectiveWindow>(owner);
}

// The task list's window for the config of the current task; none covering it: the list waits.
WorldWindowStart StartInteractionWithBigObjectiveTaskList(Gameplay::IInteractable& i, IModelsHolder& models) {
    auto& list = dynamic_cast<Gameplay::BigObjectiveTaskList&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = OwnerOf(list);
    IGameplaySessionTasks* session = SessionOf(models);
    // The last condition makes a repeated start harmless: while the owner already has this window,
    // no second one is opened and the answer is Nothing.
    if (ui == nullptr || owner == nullptr || session == nullptr || list.GivenTasks().empty() ||
        ui->WorldObjectHasWindow<BigObjectiveTaskListWindow>(owner))
        return WorldWindowStart::Nothing;
    const int active = list.GetActiveTask();
    if (active < 0) return WorldWindowStart::Wait;
    // The callback holds the list weakly, so if the list is destroyed before the window is set up,
    // Get gives null and the callback leaves without calling Init.
    Engine::Ref<Gameplay::BigObjectiveTaskList> weak(&list);
    const Gameplay::Tasks::ITaskLookup* tasks = TasksOf(models);
    ui->ShowWorldWindow<BigObjectiveTaskListWindow>(
        owner, [session, tasks, weak, active](BigObjectiveTaskListWindow* window) {
            Gameplay::BigObjectiveTaskList* live = weak.Get();
            // The index was found outside the callback, so it is compared with the size again
            // before it is used on the live list.
            if (live == nullptr || static_cast<size_t>(active) >= live->GivenTasks().size()) return;
            const Gameplay::BigObjectiveTaskListTaskConfig& config = live->GivenTasks()[static_cast<size_t>(active)];
            // The view model copies its header values out of the config and takes over the groups,
            // so it keeps no reference to the config after construction.
            window->Init(std::make_shared<BigObjectiveTaskListWindowViewModel>(config, GroupsOf(config, *session),
                                                                               session, tasks));
        });
    return WorldWindowStart::Shown;
}

// The objective's window for the config of the current task; none covering it: the objective waits.
WorldWindowStart StartInteractionWithBigObjective(Gameplay::IInteractable& i, IModelsHolder& models) {
    auto& objective = dynamic_cast<Gameplay::BigObjective&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = BigObjectiveWindowViewModel::OwnerOf(objective);
    IGameplaySessionTasks* session = SessionOf(models);
    // The same conditions as for a task list, with the owner found by the view model's own helper,
    // which the end function uses too.
    if (ui == nullptr || owner == nullptr || session == nullptr || objective.GivenTasks().empty() ||
        ui->WorldObjectHasWindow<BigObjectiveWindow>(owner))
        return WorldWindowStart::Nothing;
    const int active = objective.GetActiveTask();
    if (active < 0) return WorldWindowStart::Wait;
    Engine::Ref<Gameplay::BigObjective> weak(&objective);
    Engine::Ref<Brask::UICore::UIModel> uiRef(ui);
    // The active index goes to the view model together with the live objective, so the window is
    // built for the range found at the start of the interaction.
    ui->ShowWorldWindow<BigObjectiveWindow>(owner, [session, uiRef, weak, active](BigObjectiveWindow* window) {
        Gameplay::BigObjective* live = weak.Get();
        if (live == nullptr) return;
        window->Init(std::make_shared<BigObjectiveWindowViewModel>(*session, uiRef.Get(), *live, active));
    });
    return WorldWindowStart::Shown;
}

void RegisterTaskListRow() {
    WorldWindowRowFiller filler;
    // A pointer cast gives null on a wrong type instead of throwing, so this test can be put to
    // interactables of other kinds.
    filler.matches = [](Gameplay::IInteractable& i) {
        return dynamic_cast<Gameplay::BigObjectiveTaskList*>(&i) != nullptr;
    };
    filler.start = StartInteractionWithBigObjectiveTaskList;
    filler.end = EndInteractionWithBigObjectiveTaskList;
    RegisterWorldWindowRow(7, std::move(filler));
}

}  // namespace

// One call fills both rows, 6 here and 7 through RegisterTaskListRow. Each filler is moved into
// the registration and is not used afterwards.
void RegisterBigObjectiveRows() {
    WorldWindowRowFiller filler;
    filler.matches = [](Gameplay::IInteractable& i) { return dynamic_cast<Gameplay::BigObjective*>(&i) != nullptr; };
    filler.start = StartInteractionWithBigObjective;
    filler.end = EndInteractionWithNpc;
    RegisterWorldWindowRow(6, std::move(filler));
    RegisterTaskListRow();
}

}  // namespace Tundralis::UI
