/*
 * Chooses background music from the current task. The map's entries are read and checked once,
 * then looked up by task guid whenever the current task changes, when the model is built, and once
 * more when the build event fires. A task without an entry takes the music of the nearest earlier
 * task in the session's chain. When nothing fits, the music player is left alone.
 */
#include "audio/game/TaskBasedMusicSwitchModel.h"

#include <unordered_set>

#include "audio/core/Audio.h"
#include "audio/game/TaskToMusicMap.h"
#include "audio/music/IMusicPlayer.h"
#include "audio/music/MusicState.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::Gameplay {

void TaskToMusicMap::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Reading again replaces the list; without the clear, entries would pile up.
    BgMusicDatas.clear();
    const std::size_t count = fields.ArraySize("BgMusicDatas");
    for (std::size_t i = 0; i < count; ++i) {
        Engine::FieldReader entry = fields.Element("BgMusicDatas", i);
        TaskToMusicData data;
        Tasks::TaskSettings* task = nullptr;
        ReadAsset(entry, "TaskSettings", task);
        data.TaskSettings = task;
        ReadAsset(entry, "MusicState", data.MusicState);
        ReadAsset(entry, "MusicSubState", data.MusicSubState);
        data.StopMusicOnTaskCompleted = entry.Bool("StopMusicOnTaskCompleted", false);
        data._comment = entry.String("_comment");
        // Names the first gap in this order: an entry lacking both music assets is reported for
        // MusicState alone. Skipping such entries lets UpdateMusicState use both pointers
        // unchecked.
        const char* missing = data.TaskSettings == nullptr ? "TaskSettings"
                              : data.MusicState == nullptr  ? "MusicState"
                              : data.MusicSubState == nullptr ? "MusicSubState"
                                                              : nullptr;
        if (missing != nullptr) {
            Engine::Log::Warning("TaskToMusicMap '" + GetName() + "': BgMusicDatas[" + std::to_string(i) + "]." +
                                 missing + " is missing; the entry is skipped.");
            continue;
        }
        BgMusicDatas.push_back(std::move(data));
    }
}

TaskBasedMusicSwitchModel::TaskBasedMusicSwitchModel(IGameplaySessionTasks& session, const TaskToMusicMap* map,
                                                     Engine::Event<>* taskBuild)
    : _session(&session), _map(map), _taskBuild(taskBuild) {
    // A one-time hook: the callback unsubscribes itself on its first run and sets the id to 0, the
    // mark for no subscription that Dispose checks.
    if (_taskBuild != nullptr)
        _buildSubscription = _taskBuild->Subscribe([this] {
            if (_taskBuild != nullptr) _taskBuild->Unsubscribe(_buildSubscription);
            _buildSubscription = 0;
            UpdateMusicState(_session->CurrentTask());
        });
    _changeSubscription = _session->CurrentTaskChangedEvent().Subscribe(
        [this](Tasks::Task* previous, Tasks::Task* current) { OnTaskChanged(previous, current); });
    // Covers a task that is already current, for which no change event would come.
    UpdateMusicState(_session->CurrentTask());
}

TaskBasedMusicSwitchModel::~TaskBasedMusicSwitchModel() { Dispose(); }

// May be called early; the flag makes the destructor's later call do nothing. The session and the
// build event are held by bare pointer and used here, so both must outlive the model or its
// Dispose.
void TaskBasedMusicSwitchModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_taskBuild != nullptr && _buildSubscription != 0) _taskBuild->Unsubscribe(_buildSubscription);
    _session->CurrentTaskChangedEvent().Unsubscribe(_changeSubscription);
    _buildSubscription = 0;
    _changeSubscription = 0;
}

// The first entry in list order wins when two name the same task.
const TaskToMusicData* TaskBasedMusicSwitchModel::EntryFor(const std::string& guid) const {
    if (_map == nullptr) return nullptr;
    for (const TaskToMusicData& entry : _map->BgMusicDatas)
        if (entry.TaskSettings != nullptr && entry.TaskSettings->Guid() == guid) return &entry;
    return nullptr;
}

void TaskBasedMusicSwitchModel::OnTaskChanged(Tasks::Task* previous, Tasks::Task* current) {
    if (previous != nullptr) {
        const TaskToMusicData* entry = EntryFor(previous->Settings().Guid());
        if (entry != nullptr && entry->StopMusicOnTaskCompleted) {
            if (KorvaneAudio::IMusicPlayer* music = KorvaneAudio::Audio::MusicPlayer()) music->StopMusic();
            // Stopping beats switching: if the task just left asks for a stop, the new task's
            // music is not applied, even when it has an entry of its own.
            return;
        }
    }
    UpdateMusicState(current);
}

void TaskBasedMusicSwitchModel::UpdateMusicState(const Tasks::Task* task) {
    // No current task leaves the playing music as it is.
    if (task == nullptr || _map == nullptr) return;
    const TaskToMusicData* entry = EntryFor(task->Settings().Guid());
    if (entry == nullptr) {
        // The nearest earlier task with music of its own.
        const auto& chain = _session->CurrentTaskSettings();
        std::size_t at = chain.size();
        for (std::size_t i = 0; i < chain.size(); ++i)
            if (chain[i] != nullptr && chain[i]->Guid() == task->Settings().Guid()) {
                at = i;
                break;
            }
        if (at == chain.size()) return;  // not in this chain: no earlier task to follow
        // Counts down without the unsigned index passing below 0. With chain A, B, C, D, entries
        // for A and B, and D current, at is 3: C gives nothing, B is found, and A is not tried.
        // For the first task at is 0 and the loop does not run.
        for (std::size_t i = at; i-- > 0 && entry == nullptr;)
            if (chain[i] != nullptr) entry = EntryFor(chain[i]->Guid());
    }
    if (entry == nullptr) return;
    KorvaneAudio::IMusicPlayer* music = KorvaneAudio::Audio::MusicPlayer();
    if (music == nullptr) return;
    music->ApplyMusicSubState(entry->MusicState->StateName, entry->MusicSubState->SubStateName, 0.5f, 0.5f, true);
}

}  // namespace Tundralis::Gameplay
