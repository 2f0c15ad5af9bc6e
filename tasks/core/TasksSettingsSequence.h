/*
 * Holds the list that ReadFields fills and TaskSequence() lends out by const reference, so a
 * caller sees the sequence's own storage and must not outlive it.
 */
#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Tasks {

class TaskSettings;

// An authored ordered list of task assets.
class TasksSettingsSequence : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TasksSettingsSequence, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<const TaskSettings*>& TaskSequence() const { return _taskSequence; }

private:
    std::vector<const TaskSettings*> _taskSequence;
};

}  // namespace Tundralis::Gameplay::Tasks
