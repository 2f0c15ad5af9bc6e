#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/GatheringToolType.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "tasks/core/AdditionalTaskCompletionSource.h"
#include "tasks/core/TaskCompletionInventoryChanges.h"
#include "tasks/core/TaskHintType.h"

namespace Tundralis::Gameplay::Tasks {

// The designer asset of one story task; every task kind derives its settings
// from it and names its runtime class through TaskType. Authored fields keep
// their asset names ("_id", "_description", ...).
class TaskSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TaskSettings, ScriptableObject)
    TaskSettings() = default;
    ~TaskSettings() override = default;

    // The runtime class (a registered Task kind) the session creates for this asset.
    virtual std::type_index TaskType() const = 0;

    void ReadFields(Engine::FieldReader& fields) override;

    // The id's canonical text; empty when the asset has none.
    const std::string& Guid() const { return _guid; }
    const SerializableGuid& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    GatheringToolType RequiredTool() const { return _requiredTool; }
    int MinRequiredToolLevel() const { return _minRequiredToolLevel; }
    bool HideToolLevelRequirement() const { return _minRequiredToolLevel == 0; }
    // The sprite's name.
    const std::string& MainIcon() const { return _mainIcon; }
    bool DisableCameraFocusing() const { return _disableCameraFocusing; }
    bool IgnoreModifyingZone() const { return _ignoreModifyingZone; }
    bool DisableActiveRendererModifiers() const { return _disableActiveRendererModifiers; }
    bool CanExpire() const { return _canExpire; }
    bool DisableProgressBar() const { return _disableProgressBar; }
    // Entries may be null when the asset leaves them empty.
    const std::vector<const TaskSettings*>& FollowUpTasks() const { return _followUpTasks; }
    const std::vector<TaskHintType>& HintTypes() const { return _hintTypes; }
    const TaskCompletionInventoryChanges& CompletionInventoryChanges() const { return _completionInventoryChanges; }
    // Entries may be null when the asset leaves them empty.
    const std::vector<std::unique_ptr<AdditionalTaskCompletionSource>>& AdditionalCompletionSources() const {
        return _additionalCompletionSources;
    }

private:
    SerializableGuid _id;
    std::string _guid;
    std::string _description;
    GatheringToolType _requiredTool = GatheringToolType::Main;
    int _minRequiredToolLevel = 0;
    std::string _mainIcon;
    bool _disableCameraFocusing = false;
    bool _ignoreModifyingZone = false;
    bool _disableActiveRendererModifiers = false;
    bool _canExpire = false;
    bool _disableProgressBar = false;
    std::vector<const TaskSettings*> _followUpTasks;
    std::vector<TaskHintType> _hintTypes;
    TaskCompletionInventoryChanges _completionInventoryChanges;
    std::vector<std::unique_ptr<AdditionalTaskCompletionSource>> _additionalCompletionSources;
};

}  // namespace Tundralis::Gameplay::Tasks
