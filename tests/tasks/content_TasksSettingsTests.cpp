/*
 * Feeds authored JSON through TasksContent and checks what comes back as TaskSettings and
 * TasksSettings objects. Each test first registers tasks, lists or raw assets by name, then loads
 * one and reads it through its getters, so parsing and reference resolving run together. Tasks are
 * found again by path, "Tasks/" plus the name, and lists by "Lists/" plus the name. The first two
 * tests cover content that loads; the table-driven last one covers content that must load as null
 * and leave an error in the host's log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "spine/settings/ITaskNumberingSource.h"
#include "tasks/core/ExpeditionSegmentCompletedTaskCompletionSource.h"
#include "tasks/core/TasksSettings.h"
#include "tasks/core/TasksSettingsSequence.h"
#include "tests/tasks/TasksTestSupport.h"

namespace TasksTests {
namespace TasksSettingsTestsLocal {

using Tundralis::Scene;

// Shared by the tests so that expected GUID lists can be written by letter. X and Y also serve as
// expedition and segment ids in the first test, where they are spliced into the raw JSON.
const std::string A = GuidText(1), B = GuidText(2), C = GuidText(3), X = GuidText(11), Y = GuidText(12);

TEST(TasksContentTest, ATaskAssetReadsEveryAuthoredField) {
    TasksContent content;
    content.AddTask("Follow", B);
    // The id is given as 32 upper-case digits without dashes, to show that reading brings it to
    // the dashed lower-case form. The last argument is a run of members without the outer braces,
    // unlike the whole object that AddAsset takes.
    content.AddTask("A", "0A1B2C3D4E5F60718293A4B5C6D7E8F9", R"(
        "_description": "Chop the old pine", "_requiredTool": 3, "_minRequiredToolLevel": 2,
        "_mainIcon": "Icons/Axe", "_disableCameraFocusing": true, "_ignoreModifyingZone": true,
        "_disableActiveRendererModifiers": true, "_canExpire": true, "_disableProgressBar": true,
        "_followUpTasks": ["Tasks/Follow", ""],
        "_hintTypes": ["Gameplay_Craft", 100],
        "_completionInventoryChanges": {"_itemsToAdd": [{"_id": 18, "_amount": 2}],
                                        "_itemsToRemove": [{"_id": 10, "_amount": 5}]},
        "_additionalCompletionSources": [null, {"$type": "Tundralis.Gameplay.Tasks.ExpeditionSegmentCompletedTaskCompletionSource",
                                                "fields": {"_expeditionId": ")" + X + R"(", "_segmentId": ")" + Y + R"("}}])");
    content.AddTask("Plain", C);

    const TaskSettings* task = content.Task("A");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Guid(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");  // canonical text
    EXPECT_EQ(task->Description(), "Chop the old pine");
    EXPECT_EQ(task->RequiredTool(), Tundralis::GatheringToolType::Shovel);
    EXPECT_EQ(task->MinRequiredToolLevel(), 2);
    // No authored member carries this value directly: it is false for this task, which asks for
    // tool 3 at level 2, and true for "Plain", which authors no tool at all.
    EXPECT_FALSE(task->HideToolLevelRequirement());
    EXPECT_EQ(task->MainIcon(), "Icons/Axe");
    EXPECT_TRUE(task->DisableCameraFocusing());
    EXPECT_TRUE(task->IgnoreModifyingZone());
    EXPECT_TRUE(task->DisableActiveRendererModifiers());
    EXPECT_TRUE(task->CanExpire());
    EXPECT_TRUE(task->DisableProgressBar());
    // The size is asserted first because the next lines index the list. An empty path keeps its
    // place as a null entry, so two authored paths give two entries and callers must expect nulls
    // between them.
    ASSERT_EQ(task->FollowUpTasks().size(), 2u);
    EXPECT_EQ(task->FollowUpTasks()[0], content.Task("Follow"));
    EXPECT_EQ(task->FollowUpTasks()[1], nullptr);
    // Enum lists take names and numbers side by side: "Gameplay_Craft" is matched by name, and 100
    // becomes Scav_Park.
    EXPECT_EQ(task->HintTypes(), (std::vector<TaskHintType>{TaskHintType::Gameplay_Craft, TaskHintType::Scav_Park}));
    const auto& changes = task->CompletionInventoryChanges();
    EXPECT_TRUE(changes.HasAnyChanges());
    EXPECT_EQ(changes.ItemsToAdd(), (std::vector<Tundralis::ItemTypeAmountPair>{{static_cast<Tundralis::ItemId>(18), 2}}));
    EXPECT_EQ(changes.ItemsToRemove(), (std::vector<Tundralis::ItemTypeAmountPair>{{static_cast<Tundralis::ItemId>(10), 5}}));
    // A JSON null among the sources also keeps its slot, so the expedition source stays at index
    // 1.
    ASSERT_EQ(task->AdditionalCompletionSources().size(), 2u);
    EXPECT_EQ(task->AdditionalCompletionSources()[0], nullptr);
    // The "$type" text picks the class to create and "fields" fills it. The cast proves that the
    // concrete class was made, and its result is checked before the ids are read.
    const auto* source =
        dynamic_cast<const ExpeditionSegmentCompletedTaskCompletionSource*>(task->AdditionalCompletionSources()[1].get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->ExpeditionId().ToString(), X);
    EXPECT_EQ(source->SegmentId().ToString(), Y);
    EXPECT_EQ(task->TaskType(), std::type_index(typeid(TestTask)));

    // A task with nothing but a name and an id shows the defaults: tool Main, flags off, every
    // list empty. Content that omits a field relies on these values.
    const TaskSettings* plain = content.Task("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->RequiredTool(), Tundralis::GatheringToolType::Main);
    EXPECT_TRUE(plain->HideToolLevelRequirement());
    EXPECT_FALSE(plain->CanExpire());
    EXPECT_TRUE(plain->FollowUpTasks().empty());
    EXPECT_TRUE(plain->HintTypes().empty());
    EXPECT_FALSE(plain->CompletionInventoryChanges().HasAnyChanges());
    EXPECT_TRUE(plain->AdditionalCompletionSources().empty());
}

TEST(TasksContentTest, TheTasksSettingsGiveListsAndBlocksByScene) {
    TasksContent content;
    for (const auto& [name, guid] : std::vector<std::pair<std::string, std::string>>{
             {"A", A}, {"B", B}, {"C", C}, {"X", X}, {"Y", Y}})
        content.AddTask(name, guid);
    content.AddList("E1", {"A", "B", "C"});
    content.AddList("BlockOne", {"X"});
    content.AddList("BlockTwo", {"Y"});
    // Scenes may be given by name or by number. The second block says 10, which reads as
    // E1_TheBeginning, so both blocks hang on task B in that scene. Only the first block has an
    // entry for E2_TheRoad.
    content.AddAsset("Settings/Tasks", "Tundralis.Gameplay.Tasks.TasksSettings", R"({
        "_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"}],
        "_independentTasks": [
            {"_sceneTaskInfoData": [{"Scene": "E1_TheBeginning", "TaskToInsertAfter": "Tasks/B"},
                                    {"Scene": "E2_TheRoad", "TaskToInsertAfter": "Tasks/A", "InjectOnLastTask": true}],
             "_taskSequence": "Lists/BlockOne"},
            {"_sceneTaskInfoData": [{"Scene": 10, "TaskToInsertAfter": "Tasks/B"}], "_taskSequence": "Lists/BlockTwo"}]})");
    const auto* settings = content.Load<TasksSettings>("Settings/Tasks");
    ASSERT_NE(settings, nullptr);

    const auto* list = settings->Get(Scene::E1_TheBeginning);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Guids(*list), (std::vector<std::string>{A, B, C}));
    // Addresses are compared, not contents: Get hands out the sequence asset's own list, and
    // loading "Lists/E1" again yields the same object.
    EXPECT_EQ(list, &content.Load<TasksSettingsSequence>("Lists/E1")->TaskSequence());  // the authored list itself
    EXPECT_EQ(settings->Get(Scene::E3_TheBase), nullptr);

    // Two blocks share this anchor, and their tasks are joined in the order the blocks are
    // authored: X from the first, then Y from the second.
    EXPECT_EQ(Guids(settings->GetTasksToInjectAfter(Scene::E1_TheBeginning, content.Task("B"))),
              (std::vector<std::string>{X, Y}));
    EXPECT_TRUE(settings->GetTasksToInjectAfter(Scene::E1_TheBeginning, content.Task("A")).empty());
    EXPECT_EQ(Guids(settings->GetTasksToInjectAfter(Scene::E2_TheRoad, content.Task("A"))), (std::vector<std::string>{X}));
    // No block has an entry for this scene, so each one's anchor there is null. Asking with a null
    // task must still give nothing; comparing the two nulls alone would wrongly inject every
    // block.
    EXPECT_TRUE(settings->GetTasksToInjectAfter(Scene::E3_TheBase, nullptr).empty());
    // The flag belongs to a scene, not to a block: the first block sets it in its E2_TheRoad entry
    // only, and an entry that omits it counts as false.
    EXPECT_FALSE(settings->CanInjectOnLastTask(Scene::E1_TheBeginning));
    EXPECT_TRUE(settings->CanInjectOnLastTask(Scene::E2_TheRoad));

    ASSERT_EQ(settings->IndependentTasks().size(), 2u);
    const auto& block = settings->IndependentTasks()[0];
    EXPECT_EQ(block.GetTaskToInsertAfter(Scene::E1_TheBeginning), content.Task("B"));
    EXPECT_EQ(block.GetTaskToInsertAfter(Scene::E3_TheBase), nullptr);
    EXPECT_EQ(Guids(block.Tasks()), (std::vector<std::string>{X}));

    // What the settings model numbers the story from.
    const auto& numbering = static_cast<const Tundralis::ITaskNumberingSource&>(*settings);
    // One vector takes the results of all the calls below. Reading block 1 leaves only Y in it, so
    // the A, B, C of the earlier read do not pile up.
    std::vector<std::string> guids;
    EXPECT_TRUE(numbering.TryGetSceneTaskGuids(Scene::E1_TheBeginning, guids));
    EXPECT_EQ(guids, (std::vector<std::string>{A, B, C}));
    EXPECT_FALSE(numbering.TryGetSceneTaskGuids(Scene::E4_TheCure, guids));
    EXPECT_EQ(numbering.IndependentBlockCount(), 2u);
    EXPECT_TRUE(numbering.TryGetBlockTaskGuids(1, guids));
    EXPECT_EQ(guids, (std::vector<std::string>{Y}));
    // Two blocks make 0 and 1 the valid indexes. The index equal to the count is answered with
    // false.
    EXPECT_FALSE(numbering.TryGetBlockTaskGuids(2, guids));
    std::string anchor;
    EXPECT_TRUE(numbering.TryGetBlockAnchorGuid(0, Scene::E2_TheRoad, anchor));
    EXPECT_EQ(anchor, A);
    // Block 1 exists but has no entry for this scene, which is reported as false just like a
    // missing block.
    EXPECT_FALSE(numbering.TryGetBlockAnchorGuid(1, Scene::E2_TheRoad, anchor));
}

// One piece of broken content: the asset type, its whole JSON object, and a text that the error
// must contain.
struct RefusedCase {
    const char* name;
    std::string type;
    std::string fields;
    std::string error;  // part of the logged line
};

TEST(TasksContentTest, BrokenTaskContentIsRefusedNamingTheField) {
    const std::string tasks = "Tundralis.Gameplay.Tasks.TasksSettings";
    const std::string task = "Tests.Tasks.TestTaskSettings";
    // Each entry breaks one rule. The first also shows that duplicates are found after the scene
    // is resolved: "E2_TheRoad" and 12 are written differently but name the same scene.
    const std::vector<RefusedCase> cases = {
        {"a scene with two episodes", tasks,
         R"({"_episodes": [{"_episodeScene": "E2_TheRoad", "_tasksSettings": "Lists/L"},
                           {"_episodeScene": 12, "_tasksSettings": "Lists/L"}]})",
         "field 'fields._episodes': scene E2_TheRoad has two episodes"},
        {"a scene twice in one block", tasks,
         R"({"_independentTasks": [{"_sceneTaskInfoData": [{"Scene": "E2_TheRoad", "TaskToInsertAfter": "Tasks/A"},
                                                           {"Scene": "E2_TheRoad", "TaskToInsertAfter": "Tasks/A"}]}]})",
         "scene E2_TheRoad has two entries in one block"},
        {"an unknown scene", tasks, R"({"_episodes": [{"_episodeScene": "E9_Nowhere"}]})", "_episodeScene"},
        {"an id that is no GUID", task, R"({"_id": "task-a"})", "field 'fields._id': 'task-a' is no GUID"},
        {"an unknown hint", task, R"({"_hintTypes": ["Scav_Moon"]})",
         "field 'fields._hintTypes[0]': 'Scav_Moon' is no TaskHintType"},
        {"an unknown tool", task, R"({"_requiredTool": 7})", "field 'fields._requiredTool': 7 is no GatheringToolType"},
        {"an item pair that is no object", task, R"({"_completionInventoryChanges": {"_itemsToAdd": [18]}})",
         "_itemsToAdd[0]': expected an object"},
        {"an unknown source kind", task, R"({"_additionalCompletionSources": [{"$type": "Tests.Tasks.Moon"}]})",
         "unknown type 'Tests.Tasks.Moon'"},
        {"a source of another kind", task,
         R"({"_additionalCompletionSources": [{"$type": "Tests.Tasks.TestTaskSettings"}]})",
         "is no task completion source"},
        {"a follow-up that is no task", task, R"({"_followUpTasks": ["Lists/L"]})", "is not of the field's type"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Content and log are made anew for each case, so an error logged by an earlier case
        // cannot satisfy a later one.
        TasksContent content;
        content.AddTask("A", A);
        // Task A and list L are valid, which leaves the asset under test as the only broken one.
        // The list is also what the last case wrongly names as a follow-up: it exists, but is no
        // task.
        content.AddList("L", {"A"});
        content.AddAsset("Broken", test.type, test.fields);
        EXPECT_EQ(content.Load<Engine::ScriptableObject>("Broken"), nullptr);
        // The match is on part of a line, so the wording around it may change. When it fails, the
        // last entry is printed, after a check for an empty log, where back() may not be called.
        EXPECT_TRUE(content.host.GetLog().ContainsSubstring(Engine::LogLevel::Error, test.error))
            << (content.host.GetLog().Entries().empty() ? "nothing logged" : content.host.GetLog().Entries().back().message);
    }
}

}  // namespace TasksSettingsTestsLocal
}  // namespace TasksTests
