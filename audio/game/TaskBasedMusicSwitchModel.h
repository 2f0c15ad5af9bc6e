#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IGameplaySessionTasks;
}
namespace Tundralis::Gameplay::Tasks {
class Task;
}

namespace Tundralis::Gameplay {

class TaskToMusicMap;
struct TaskToMusicData;

// Plays the music of the current story task, or of the nearest earlier task
// that has some, so the soundtrack follows the story chain. A task whose
// entry stops the music on completion leaves the next task silent until the
// task after it.
class TaskBasedMusicSwitchModel final : public ModelBase, public Brask::IDisposable {
public:
    // `taskBuild` is the session's end-of-build event, when it has one.
    TaskBasedMusicSwitchModel(IGameplaySessionTasks& session, const TaskToMusicMap* map,
                              Engine::Event<>* taskBuild);
    ~TaskBasedMusicSwitchModel() override;

    void UpdateMusicState(const Tasks::Task* task);
    void Dispose() override;

private:
    const TaskToMusicData* EntryFor(const std::string& guid) const;
    void OnTaskChanged(Tasks::Task* previous, Tasks::Task* current);

    IGameplaySessionTasks* _session;
    const TaskToMusicMap* _map;
    Engine::Event<>* _taskBuild;
    Engine::SubscriptionId _buildSubscription = 0;
    Engine::SubscriptionId _changeSubscription = 0;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
