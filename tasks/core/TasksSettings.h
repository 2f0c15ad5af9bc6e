#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "spine/scenes/Scene.h"
#include "spine/settings/ITaskNumberingSource.h"

namespace Tundralis::Gameplay::Tasks {

class TaskSettings;
class TasksSettingsSequence;

// The story's task lists: one base list per episode scene, and independent
// blocks of tasks slotted in after chosen base tasks. The settings model
// numbers the story through ITaskNumberingSource.
class TasksSettings : public Engine::ScriptableObject, public ITaskNumberingSource {
public:
    ENGINE_CLASS(TasksSettings, ScriptableObject)
    // One episode scene and its base task list.
    class Episode {
    public:
        Episode() = default;
        Episode(Scene episodeScene, const TasksSettingsSequence* tasksSettings)
            : _episodeScene(episodeScene), _tasksSettings(tasksSettings) {}

        Scene EpisodeScene() const { return _episodeScene; }
        const TasksSettingsSequence* TasksSettings() const { return _tasksSettings; }

    private:
        Scene _episodeScene = Scene::None;
        const TasksSettingsSequence* _tasksSettings = nullptr;
    };

    // Where a block goes in one scene.
    struct SceneTaskInfoData {
        Tundralis::Scene Scene = Tundralis::Scene::None;
        const TaskSettings* TaskToInsertAfter = nullptr;
        bool InjectOnLastTask = false;
    };

    // One injectable block of tasks.
    class IndependentTasksData {
    public:
        IndependentTasksData() = default;
        // Throws std::invalid_argument when a scene has two entries.
        IndependentTasksData(std::vector<SceneTaskInfoData> sceneTaskInfoData, const TasksSettingsSequence* taskSequence);

        // The block's tasks in order; empty without a list.
        const std::vector<const TaskSettings*>& Tasks() const;
        // The base task the block follows in that scene; null when it has no entry there.
        const TaskSettings* GetTaskToInsertAfter(Scene currentScene) const;
        // The flag of the block's first entry for that scene; false without one.
        bool CanInjectOnLastTask(Scene currentScene) const;
        const std::vector<SceneTaskInfoData>& SceneTaskInfos() const { return _sceneTaskInfoData; }

    private:
        std::vector<SceneTaskInfoData> _sceneTaskInfoData;
        const TasksSettingsSequence* _taskSequence = nullptr;
        std::unordered_map<Scene, const TaskSettings*> _sceneTaskInfoDict;
    };

    TasksSettings() = default;
    // Throws std::invalid_argument when a scene has two episodes.
    TasksSettings(std::vector<Episode> episodes, std::vector<IndependentTasksData> independentTasks);

    // Authored as {"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "<sequence>"}],
    // "_independentTasks": [{"_sceneTaskInfoData": [{"Scene": ..., "TaskToInsertAfter": "<task>",
    // "InjectOnLastTask": false}], "_taskSequence": "<sequence>"}]}; scenes by name or number, assets
    // by address or GUID. A scene repeated where it must be unique fails the read.
    void ReadFields(Engine::FieldReader& fields) override;

    // The scene's base list (the authored list itself); null, with an error
    // logged, when the scene has no episode.
    const std::vector<const TaskSettings*>* Get(Scene scene) const;
    // A new list: the tasks of every block, in block order, that follows that
    // very asset in the scene.
    std::vector<const TaskSettings*> GetTasksToInjectAfter(Scene currentScene,
                                                           const TaskSettings* taskToInsertAfter) const;
    bool CanInjectOnLastTask(Scene currentScene) const;

    const std::vector<IndependentTasksData>& IndependentTasks() const { return _independentTasks; }
    const std::vector<Episode>& Episodes() const { return _episodes; }

    // ITaskNumberingSource: the same lists as GUID texts (empty for a missing task).
    bool TryGetSceneTaskGuids(Scene scene, std::vector<std::string>& guids) const override;
    size_t IndependentBlockCount() const override;
    bool TryGetBlockTaskGuids(size_t block, std::vector<std::string>& guids) const override;
    bool TryGetBlockAnchorGuid(size_t block, Scene scene, std::string& anchorGuid) const override;

private:
    void RebuildEpisodes();

    std::vector<Episode> _episodes;
    std::vector<IndependentTasksData> _independentTasks;
    std::unordered_map<Scene, const TasksSettingsSequence*> _episodesDict;
};

}  // namespace Tundralis::Gameplay::Tasks
