/*
 * Holds the authored task lists and answers two kinds of question: which assets a scene uses, for
 * building its sequence, and which GUIDs those are, for numbering the story. Reading fills the
 * episodes and blocks first and derives from them the maps that are keyed by scene. Blocks are
 * matched to base tasks by asset pointer, and their order in the asset decides the order of
 * injection.
 */
#include "tasks/core/TasksSettings.h"

#include <stdexcept>
#include <string>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSettingsSequence.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// Tasks returns a reference, so a block without a list needs an empty vector that outlives the
// call.
const std::vector<const TaskSettings*> NoTasks;

// A missing task gives an empty text instead of being dropped, so each GUID keeps the position of
// its task.
std::string GuidOf(const TaskSettings* task) { return task != nullptr ? task->Guid() : std::string(); }

}  // namespace

// ---- IndependentTasksData ----------------------------------------------

TasksSettings::IndependentTasksData::IndependentTasksData(std::vector<SceneTaskInfoData> sceneTaskInfoData,
                                                          const TasksSettingsSequence* taskSequence)
    : _sceneTaskInfoData(std::move(sceneTaskInfoData)), _taskSequence(taskSequence) {
    // Reads the member, as the parameter was moved into it. emplace refuses a scene that is
    // already present, and that refusal is how a second entry is found.
    for (const SceneTaskInfoData& info : _sceneTaskInfoData) {
        if (!_sceneTaskInfoDict.emplace(info.Scene, info.TaskToInsertAfter).second)
            throw std::invalid_argument("scene " + SceneText(info.Scene) + " has two entries in one block");
    }
}

const std::vector<const TaskSettings*>& TasksSettings::IndependentTasksData::Tasks() const {
    return _taskSequence != nullptr ? _taskSequence->TaskSequence() : NoTasks;
}

const TaskSettings* TasksSettings::IndependentTasksData::GetTaskToInsertAfter(Scene currentScene) const {
    auto found = _sceneTaskInfoDict.find(currentScene);
    // Null also comes from an entry whose anchor was left empty, so callers cannot tell that from
    // a scene without an entry.
    return found != _sceneTaskInfoDict.end() ? found->second : nullptr;
}

bool TasksSettings::IndependentTasksData::CanInjectOnLastTask(Scene currentScene) const {
    // Scans the entries because the map keeps only the anchors.
    for (const SceneTaskInfoData& info : _sceneTaskInfoData)
        if (info.Scene == currentScene) return info.InjectOnLastTask;
    return false;
}

// ---- TasksSettings -------------------------------------------------------

TasksSettings::TasksSettings(std::vector<Episode> episodes, std::vector<IndependentTasksData> independentTasks)
    : _episodes(std::move(episodes)), _independentTasks(std::move(independentTasks)) {
    RebuildEpisodes();
}

void TasksSettings::RebuildEpisodes() {
    // Needed because ReadFields can run on an object that already has episodes; old entries would
    // otherwise look like duplicates.
    _episodesDict.clear();
    for (const Episode& episode : _episodes) {
        if (!_episodesDict.emplace(episode.EpisodeScene(), episode.TasksSettings()).second)
            throw std::invalid_argument("scene " + SceneText(episode.EpisodeScene()) + " has two episodes");
    }
}

void TasksSettings::ReadFields(Engine::FieldReader& fields) {
    _episodes.clear();
    const size_t episodeCount = fields.ArraySize("_episodes");
    for (size_t i = 0; i < episodeCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_episodes", i);
        const TasksSettingsSequence* list = nullptr;
        ReadAsset(entry, "_tasksSettings", list);
        // An episode without a list is kept with a null pointer, so Get finds the scene and
        // returns null without logging an error.
        _episodes.emplace_back(ReadSceneField(entry, "_episodeScene"), list);
    }
    try {
        // The map is rebuilt only after all episodes are in. A repeated scene arrives as an
        // exception and is turned into a failure of the field, so the report points at the asset.
        RebuildEpisodes();
    } catch (const std::invalid_argument& error) {
        fields.Fail("_episodes", error.what());
    }

    _independentTasks.clear();
    const size_t blockCount = fields.ArraySize("_independentTasks");
    for (size_t i = 0; i < blockCount; ++i) {
        const Engine::FieldReader block = fields.Element("_independentTasks", i);
        // Starts empty for each block, since a scene may appear once in every block but not twice
        // in the same one.
        std::vector<SceneTaskInfoData> infos;
        const size_t infoCount = block.ArraySize("_sceneTaskInfoData");
        for (size_t j = 0; j < infoCount; ++j) {
            const Engine::FieldReader entry = block.Element("_sceneTaskInfoData", j);
            SceneTaskInfoData info;
            info.Scene = ReadSceneField(entry, "Scene");
            ReadAsset(entry, "TaskToInsertAfter", info.TaskToInsertAfter);
            info.InjectOnLastTask = entry.Bool("InjectOnLastTask");
            infos.push_back(info);
        }
        const TasksSettingsSequence* list = nullptr;
        ReadAsset(block, "_taskSequence", list);
        try {
            _independentTasks.emplace_back(std::move(infos), list);
        } catch (const std::invalid_argument& error) {
            block.Fail("_sceneTaskInfoData", error.what());
        }
    }
}

const std::vector<const TaskSettings*>* TasksSettings::Get(Scene scene) const {
    auto found = _episodesDict.find(scene);
    if (found == _episodesDict.end()) {
        Brask::BraskLogger::LogError("Tasks settings for scene " + SceneText(scene) + " not found!");
        return nullptr;
    }
    // Points into the sequence asset itself, so it is valid only as long as that asset and its
    // list are.
    return found->second != nullptr ? &found->second->TaskSequence() : nullptr;
}

std::vector<const TaskSettings*> TasksSettings::GetTasksToInjectAfter(Scene currentScene,
                                                                      const TaskSettings* taskToInsertAfter) const {
    std::vector<const TaskSettings*> tasks;
    // Blocks without an anchor in the scene must not match an empty anchor.
    if (taskToInsertAfter == nullptr) return tasks;
    for (const IndependentTasksData& block : _independentTasks) {
        // Compares pointers, not GUIDs. If blocks 0 and 2 follow B in this scene with X, Y and Z,
        // the result for B is X, Y, Z.
        if (block.GetTaskToInsertAfter(currentScene) != taskToInsertAfter) continue;
        const auto& blockTasks = block.Tasks();
        tasks.insert(tasks.end(), blockTasks.begin(), blockTasks.end());
    }
    return tasks;
}

bool TasksSettings::CanInjectOnLastTask(Scene currentScene) const {
    // One flagged block is enough for the whole scene: the builder then keeps all blocks anchored
    // after the last base task, including those whose own flag is false.
    for (const IndependentTasksData& block : _independentTasks)
        if (block.CanInjectOnLastTask(currentScene)) return true;
    return false;
}

bool TasksSettings::TryGetSceneTaskGuids(Scene scene, std::vector<std::string>& guids) const {
    // Cleared before the lookup, so a false result leaves no GUIDs from an earlier call. A scene
    // whose list is empty still returns true.
    guids.clear();
    const std::vector<const TaskSettings*>* list = Get(scene);
    if (list == nullptr) return false;
    guids.reserve(list->size());
    for (const TaskSettings* task : *list) guids.push_back(GuidOf(task));
    return true;
}

size_t TasksSettings::IndependentBlockCount() const { return _independentTasks.size(); }

bool TasksSettings::TryGetBlockTaskGuids(size_t block, std::vector<std::string>& guids) const {
    guids.clear();
    // Valid block numbers run from 0 to IndependentBlockCount() - 1; others return false with
    // `guids` empty.
    if (block >= _independentTasks.size()) return false;
    const auto& tasks = _independentTasks[block].Tasks();
    guids.reserve(tasks.size());
    for (const TaskSettings* task : tasks) guids.push_back(GuidOf(task));
    return true;
}

bool TasksSettings::TryGetBlockAnchorGuid(size_t block, Scene scene, std::string& anchorGuid) const {
    anchorGuid.clear();
    if (block >= _independentTasks.size()) return false;
    const TaskSettings* anchor = _independentTasks[block].GetTaskToInsertAfter(scene);
    if (anchor == nullptr) return false;
    // An anchor without an id gives true with an empty text, so callers should tell "no anchor" by
    // the return value and not by the text.
    anchorGuid = anchor->Guid();
    return true;
}

}  // namespace Tundralis::Gameplay::Tasks
