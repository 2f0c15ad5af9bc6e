#pragma once

#include <string>

#include "crafting/RadioState.h"
#include "platform/core/Event.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis {

// The running scene's story sequence as the radio reads it. The task kinds
// sit above the crafting library, so the task side implements this port and
// hands it to the radio model; tasks are named by their GUID text.
class IRadioTaskSequence {
public:
    virtual ~IRadioTaskSequence() = default;

    // The built sequence, in order.
    virtual int TaskCount() const = 0;
    virtual const std::string& TaskGuid(int index) const = 0;
    // Whether the task at that place is a listen-to-radio task.
    virtual bool IsListenTask(int index) const = 0;
    virtual bool IsTaskCompleted(const std::string& guid) const = 0;
    // The current task's place in the sequence; -1 when there is none.
    virtual int CurrentTaskIndex() const = 0;
    // Whether the current task is a listen-to-radio task.
    virtual bool IsCurrentTaskListenTask() const = 0;
    // Sets the current listen-to-radio task's message state; nothing when the
    // current task is of another kind.
    virtual void UpdateCurrentListenTaskState(RadioState state) = 0;
    // The GUID text of a story task asset; empty for anything else.
    virtual std::string TaskAssetGuid(const Engine::ScriptableObject* task) const = 0;

    virtual Engine::Event<>& CurrentTaskChangedEvent() = 0;
    // Null when the session raises none.
    virtual Engine::Event<>* TaskBuildCompletedEvent() = 0;
};

}  // namespace Tundralis
