#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "crafting/ICameraFocusable.h"
#include "framework/IDisposable.h"
#include "tasks/core/IGameStateTaskDataRelatedProvider.h"

namespace Tundralis {
class IModelsHolder;
class IInventory;
class IOverlayState;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class ITaskTargetCamera;
}

namespace Tundralis::Gameplay::Tasks {

class ITaskLookup;
class TaskSettings;

// The live object made from one task asset. It knows its place in the
// sequence, asks its provider whether it is done, points the camera at its
// target and, when the sequence completes it, applies the asset's inventory
// changes and lets go of its provider. Kinds derive through TypedTask.
class Task : public Brask::IDisposable {
public:
    // The constructor every kind offers, so the session can create any kind
    // from its asset's TaskType: (index, models, settings, provider).
    using ConstructorArguments =
        std::tuple<int, IModelsHolder*, const TaskSettings*, std::unique_ptr<IGameStateTaskDataRelatedProvider>>;

    // The source tag of every inventory change made on completion.
    static constexpr const char* CompletionSource = "TaskCompletion";

    Task(int index, IModelsHolder* models, std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);
    ~Task() override;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // GetLogString().
    virtual std::string ToString() const;
    virtual const TaskSettings& Settings() const = 0;
    // The HUD view model class, created with (task, models holder).
    virtual std::type_index ViewModelType() const = 0;
    // No value when there is nothing to show; entries may be null.
    virtual std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() = 0;
    // The kind's own completion condition.
    virtual bool IsCompleted() = 0;
    virtual std::string GetLogString() const = 0;

    // Forgets the provider; kinds also drop their subscriptions. A second call does nothing.
    void Dispose() override;

    int Index() const { return _index; }
    const std::string& Description() const;
    const std::string& MainIcon() const;
    IGameStateTaskDataRelatedProvider* TaskDataRelatedProvider() const { return _taskDataRelatedProvider.get(); }
    bool CanShowTarget() const;
    // When the task becomes current.
    void Start();
    const std::string& GetTaskId() const;
    // When the sequence completes the task.
    void Complete();
    // The provider's answer; true once the provider is gone.
    bool CheckCompletion();
    bool CheckCompletionDisplayed();
    bool AreFollowUpTasksCompleted();
    bool AreAdditionalConditionsCompleted();
    void ShowTarget();
    void ApplyCompletionInventoryChanges();

protected:
    virtual void OnStarted() {}
    // Inventory changes, then disposal.
    virtual void OnComplete();

    IModelsHolder* Models() const { return _models; }

    // Reused by GetLogString.
    mutable std::string StringBuilder;

    int _index;
    std::unique_ptr<IGameStateTaskDataRelatedProvider> _taskDataRelatedProvider;
    ITaskTargetCamera* _gameplayCameraModel = nullptr;
    ITaskLookup* _gameplaySessionModel = nullptr;
    IOverlayState* _uiModel = nullptr;
    IInventory* _inventoryModel = nullptr;
    IModelsHolder* _models;

private:
    // Set while this task's follow-ups are being asked, so a cycle of
    // follow-ups ends instead of recursing.
    bool _checkingFollowUps = false;
};

}  // namespace Tundralis::Gameplay::Tasks
