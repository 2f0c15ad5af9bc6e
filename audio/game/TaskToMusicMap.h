#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace KorvaneAudio {
class MusicState;
class MusicSubState;
}  // namespace KorvaneAudio

namespace Tundralis::Gameplay {

// The music designers attach to story tasks: from an entry's task on, its
// state and sub-state play (or, when the task completes, the music stops).
struct TaskToMusicData {
    const Tasks::TaskSettings* TaskSettings = nullptr;
    KorvaneAudio::MusicState* MusicState = nullptr;
    KorvaneAudio::MusicSubState* MusicSubState = nullptr;
    bool StopMusicOnTaskCompleted = false;
    std::string _comment;
};

// An entry without task, state or sub-state is skipped with a warning naming
// the asset and the field.
class TaskToMusicMap : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(TaskToMusicMap, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    std::vector<TaskToMusicData> BgMusicDatas;
};

}  // namespace Tundralis::Gameplay
