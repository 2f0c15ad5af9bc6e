/*
 * Builds a header from one task range of an objective at construction, then listens for changes of
 * the current task and asks the UI model to hide the objective's window when no range is active.
 * The header is not refreshed afterwards, so it keeps describing the range it was built for.
 */
#include "hud/windows/BigObjectiveWindowViewModel.h"

#include "hud/windows/BigObjectiveWindow.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

BigObjectiveWindowViewModel::BigObjectiveWindowViewModel(IGameplaySessionTasks& sessionModel,
                                                         Brask::UICore::UIModel* uiModel,
                                                         Gameplay::BigObjective& bigObjective, int activeConfigIndex)
    : _uiModel(uiModel), _bigObjective(&bigObjective) {
    const auto& configs = bigObjective.GivenTasks();
    // An index outside the list, such as -1, or 3 with three given tasks, leaves the header as
    // default-constructed. The sign is tested first because the cast would turn -1 into a huge
    // size.
    if (activeConfigIndex >= 0 && static_cast<size_t>(activeConfigIndex) < configs.size())
        _header = BigObjectiveHeader::Of(configs[static_cast<size_t>(activeConfigIndex)],
                                         sessionModel.CurrentTaskSettings());
    _currentTaskChanged = Engine::Subscription(sessionModel.CurrentTaskChangedEvent(),
                                               [this](Gameplay::Tasks::Task*, Gameplay::Tasks::Task*) { OnCurrentTaskChanged(); });
}

Brask::UICore::UIOwner* BigObjectiveWindowViewModel::OwnerOf(Gameplay::BigObjective& objective) {
    return objective.UIOwner() != nullptr ? objective.UIOwner() : objective.GetComponent<Brask::UICore::UIOwner>();
}

void BigObjectiveWindowViewModel::OnCurrentTaskChanged() {
    Gameplay::BigObjective* objective = _bigObjective.Get();
    // An active task of 0 or more means the story is still in a range, so moving from one range to
    // another leaves the window open.
    if (objective == nullptr || objective->GetActiveTask() >= 0) return;
    Brask::UICore::UIModel* ui = _uiModel.Get();
    Brask::UICore::UIOwner* owner = OwnerOf(*objective);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<BigObjectiveWindow>(owner);
}

}  // namespace Tundralis::UI
