/*
 * Fills the sequence from its serialized field, handing the asset reading to ReadAssets.
 */
#include "tasks/core/TasksSettingsSequence.h"

#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

void TasksSettingsSequence::ReadFields(Engine::FieldReader& fields) { ReadAssets(fields, "_taskSequence", _taskSequence); }

}  // namespace Tundralis::Gameplay::Tasks
