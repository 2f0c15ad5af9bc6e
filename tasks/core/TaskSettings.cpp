#include "tasks/core/TaskSettings.h"

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// A member's name or number.
GatheringToolType ReadTool(const Engine::FieldReader& fields) {
    return EnumFields::Read(fields, "_requiredTool", GatheringToolType::Main);
}

}  // namespace

void TaskSettings::ReadFields(Engine::FieldReader& fields) {
    const std::string id = fields.String("_id");
    Brask::Guid parsed;
    // The id names the task in saves and lookups; a text that is no GUID
    // fails the asset instead of every later comparison.
    if (!id.empty() && !Brask::Guid::TryParse(id, parsed)) fields.Fail("_id", "'" + id + "' is no GUID");
    _id = SerializableGuid(id);
    _guid = _id.ToString();
    _description = fields.String("_description");
    _requiredTool = ReadTool(fields);
    _minRequiredToolLevel = fields.Int("_minRequiredToolLevel");
    _mainIcon = fields.String("_mainIcon");
    _disableCameraFocusing = fields.Bool("_disableCameraFocusing");
    _ignoreModifyingZone = fields.Bool("_ignoreModifyingZone");
    _disableActiveRendererModifiers = fields.Bool("_disableActiveRendererModifiers");
    _canExpire = fields.Bool("_canExpire");
    _disableProgressBar = fields.Bool("_disableProgressBar");
    ReadAssets(fields, "_followUpTasks", _followUpTasks);
    _hintTypes = EnumFields::ReadList<TaskHintType>(fields, "_hintTypes");
    _completionInventoryChanges = TaskCompletionInventoryChanges::Read(fields.Child("_completionInventoryChanges"));
    _additionalCompletionSources = AdditionalTaskCompletionSource::ReadList(fields, "_additionalCompletionSources");
}

}  // namespace Tundralis::Gameplay::Tasks
