/*
 * Takes a view of the session for the level rules; currentTask stays null when no task is running.
 */
#include "scavenges/ScavengeStoryProgress.h"

#include "composition/session/GameplaySessionModel.h"
#include "tasks/core/Task.h"

namespace Tundralis {

ScavengeStoryProgress ScavengeStoryProgress::Of(const GameplaySessionModel& session) {
    ScavengeStoryProgress story;
    if (const auto* current = session.CurrentTask()) story.currentTask = &current->Settings();
    // Holds the session by reference, so the result must not outlive it.
    story.isCompleted = [&session](const TaskSettings* task) { return session.CheckTaskCompleted(task); };
    return story;
}

}  // namespace Tundralis
