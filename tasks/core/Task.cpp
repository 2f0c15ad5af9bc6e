/*
 * Runs one task from creation to completion. Completion checks go through the provider, which
 * calls back into the follow-up, own-condition and additional-source checks here. Complete applies
 * the inventory changes and then drops the provider, after which CheckCompletion answers true
 * without evaluating any condition. The models are looked up once in the constructor, and each use
 * copes with a missing one.
 */
#include "tasks/core/Task.h"

#include <algorithm>

#include "items/IInventory.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/ITaskTargetCamera.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/IOverlayState.h"

namespace Tundralis::Gameplay::Tasks {

Task::Task(int index, IModelsHolder* models, std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
    : _index(index), _taskDataRelatedProvider(std::move(provider)), _models(models) {
    // The derived kind is not built yet, so SetTask may keep the pointer but must not call the
    // task's pure virtual methods.
    if (_taskDataRelatedProvider) _taskDataRelatedProvider->SetTask(this);
    _gameplayCameraModel = ModelsHolderExtensions::Find<ITaskTargetCamera>(models);
    _gameplaySessionModel = ModelsHolderExtensions::Find<ITaskLookup>(models);
    _uiModel = ModelsHolderExtensions::Find<IOverlayState>(models);
    _inventoryModel = ModelsHolderExtensions::Find<IInventory>(models);
}

Task::~Task() = default;

std::string Task::ToString() const { return GetLogString(); }

void Task::Dispose() { _taskDataRelatedProvider.reset(); }

const std::string& Task::Description() const { return Settings().Description(); }

const std::string& Task::MainIcon() const { return Settings().MainIcon(); }

bool Task::CanShowTarget() const { return _taskDataRelatedProvider && _taskDataRelatedProvider->CanShowTarget(); }

void Task::Start() { OnStarted(); }

const std::string& Task::GetTaskId() const { return Settings().Guid(); }

void Task::Complete() { OnComplete(); }

// Nothing here remembers an earlier call, so the caller must complete a task once; another call
// would apply the inventory changes again.
void Task::OnComplete() {
    ApplyCompletionInventoryChanges();
    Dispose();
}

bool Task::CheckCompletion() { return !_taskDataRelatedProvider || _taskDataRelatedProvider->CheckCompletion(); }

bool Task::CheckCompletionDisplayed() {
    return !_taskDataRelatedProvider || _taskDataRelatedProvider->CheckCompletionDisplayed();
}

bool Task::AreFollowUpTasksCompleted() {
    const auto& followUps = Settings().FollowUpTasks();
    // Without this, the loop would find nothing unfinished and every task lacking follow-ups would
    // count as done.
    if (followUps.empty()) return false;
    // Asked again while its own follow-ups are being asked: the answer would
    // depend on itself, so the follow-ups do not complete it.
    if (_checkingFollowUps) return false;
    _checkingFollowUps = true;
    // Clears the flag on every way out, including the early return in the loop and an exception; a
    // flag left set would make later calls answer false.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_checkingFollowUps};

    // With A and B following each other, A asks B, B asks A again, and that inner call answers
    // false here. B then depends on its own condition and sources, and so does A's inner answer.
    for (const TaskSettings* followUp : followUps) {
        Task* task = followUp != nullptr && _gameplaySessionModel != nullptr
                         ? _gameplaySessionModel->GetTask(followUp->Guid())
                         : nullptr;
        // A follow-up that cannot be found counts as unfinished. One already completed has lost
        // its provider and so answers true.
        if (task == nullptr || !task->CheckCompletion()) return false;
    }
    return true;
}

bool Task::AreAdditionalConditionsCompleted() {
    const auto& sources = Settings().AdditionalCompletionSources();
    if (sources.empty()) return false;
    // Checked for the whole list before any source is asked, so the loop below can dereference
    // each entry.
    if (std::any_of(sources.begin(), sources.end(), [](const auto& source) { return source == nullptr; }))
        return false;
    for (const auto& source : sources)
        if (!source->IsCompleted(_models)) return false;
    return true;
}

void Task::ShowTarget() {
    if (!_taskDataRelatedProvider) return;
    std::optional<std::vector<ICameraFocusable*>> targets = _taskDataRelatedProvider->GetTaskTarget();
    // No value means there is nothing to point at, while an empty list is still passed on to the
    // camera.
    if (!targets || _gameplayCameraModel == nullptr) return;
    const TaskSettings& settings = Settings();
    const bool overlayOpened = _uiModel != nullptr && _uiModel->IsAnyOverlayOpened();
    _gameplayCameraModel->FocusObjectOnTaskTarget(settings.IgnoreModifyingZone(), settings.DisableActiveRendererModifiers(),
                                                  *targets, overlayOpened);
}

void Task::ApplyCompletionInventoryChanges() {
    const TaskCompletionInventoryChanges& changes = Settings().CompletionInventoryChanges();
    if (!changes.HasAnyChanges() || _inventoryModel == nullptr) return;
    const std::string source = CompletionSource;
    for (const ItemTypeAmountPair& pair : changes.ItemsToRemove()) {
        if (pair.Amount() < 1) continue;
        // Never more than is held, so completing a task cannot leave a debt.
        const int amount = std::min(pair.Amount(), std::max(0, _inventoryModel->GetAmount(pair.Id())));
        // With 5 authored and 3 held, 3 are removed; with none held the amount is 0 and the pair
        // is skipped.
        if (amount < 1) continue;
        _inventoryModel->Remove(ItemTypeAmountPair(pair.Id(), amount), source);
    }
    // Additions come after removals, so an item in both lists cannot pay its own removal: with 0
    // held, remove 2 and add 5, the removal is skipped and all 5 are added.
    for (const ItemTypeAmountPair& pair : changes.ItemsToAdd()) {
        if (pair.Amount() < 1) continue;
        _inventoryModel->Add(pair.Id(), pair.Amount(), source);
    }
}

}  // namespace Tundralis::Gameplay::Tasks
