/*
 * Checks that task settings written as content come back as the right tasks, with the right
 * defaults and the right errors. Each test first adds its assets with AddTask, then calls Load,
 * then fetches them as "Tasks/" plus the asset name. The handle gives a typed settings pointer,
 * which is null when the asset could not be read. The first test goes on from the settings to a
 * task object through TasksSequenceBuilder; the others stop at the settings or at the logged
 * error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "tasks/core/TasksSequenceBuilder.h"
#include "tasks/kinds/ApplyItemsTask.h"
#include "tasks/kinds/ApproachPointOfInterestTask.h"
#include "tasks/kinds/CollectItemsTask.h"
#include "tasks/kinds/DestroyObjectTask.h"
#include "tasks/kinds/DestructibleObjectGroupTask.h"
#include "tasks/kinds/ListenToRadioTask.h"
#include "tasks/kinds/UnfinishableTask.h"
#include "tests/tasks/KindsTestSupport.h"

namespace KindsTests {
namespace LogStringAndTypeTestsLocal {

struct KindCase {
    const char* settingsClass;
    const char* fields;
    std::type_index runtimeClass;
    std::string logString;
};

class KindsTest : public KindsFixture {};

// Every kind's asset, read from content, builds its own runtime class through
// the session's path, and describes itself in one line.
TEST_F(KindsTest, EveryKindIsBuiltFromItsAssetAndDescribesItself) {
    // The same number 7 goes to AddTask below, so this is the GUID text that the whole table
    // shares; the radio task's expected line ends with it.
    const std::string guid = TasksTests::GuidText(7);
    // Item ids appear both as numbers and as names. In the first row 10 comes out as Wood and
    // "Metal" as Metal, and in the collect row 18 is Metal too, so both forms lead to the same
    // item.
    const std::vector<KindCase> cases = {
        {"ApplyItemsTaskSettings",
         R"("_objectId": 5, "_objectLevel": 1, "_resourcesToApply": [{"_id": 10, "_amount": 3}, {"_id": "Metal", "_amount": 2}])",
         typeid(ApplyItemsTask), "Apply items to 5: Wood, (3)Metal, (2)"},
        {"ApproachPointOfInterestTaskSettings", R"("_objectId": 4)", typeid(ApproachPointOfInterestTask), "Approach 4"},
        {"CollectItemsTaskSettings", R"("_resources": [{"_id": 10, "_amount": 3}, {"_id": 18, "_amount": 2}])",
         typeid(CollectItemsTask), "Collect resources: Wood, (3)Metal, (2)"},
        {"DestroyObjectTaskSettings", R"("_objectId": 9)", typeid(DestroyObjectTask), "Destroy object 9"},
        {"DestructibleObjectGroupTaskSettings", R"("_objectId": 9)", typeid(DestructibleObjectGroupTask),
         "Destroy objects in group 9"},
        {"ListenToRadioTaskSettings", "", typeid(ListenToRadioTask), "Listen To Radio " + guid},
        {"UnfinishableTaskSettings", R"("_description": "Wait for news")", typeid(UnfinishableTask),
         "UnfinishableTask: Wait for news"},
    };
    // The class name doubles as the asset name, which works because no class occurs twice in this
    // table.
    for (const KindCase& test : cases) AddTask(test.settingsClass, test.settingsClass, test.fields, 7);
    Load();
    for (const KindCase& test : cases) {
        SCOPED_TRACE(test.settingsClass);
        Engine::AssetHandle handle = catalogue.LoadAsset(std::string("Tasks/") + test.settingsClass);
        const auto* asset = handle.ResultAs<TaskSettings>();
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->TaskType(), test.runtimeClass);
        auto tasks = TasksSequenceBuilder::CreateTasks({asset}, &models);
        ASSERT_EQ(tasks.size(), 1u);
        ASSERT_NE(tasks[0], nullptr);
        // typeid gives the dynamic type only for an expression of polymorphic class type, so the
        // task is bound to a reference instead of asking about the pointer.
        const auto& task = *tasks[0];
        EXPECT_EQ(std::type_index(typeid(task)), test.runtimeClass);
        EXPECT_EQ(tasks[0]->GetLogString(), test.logString);
        EXPECT_EQ(tasks[0]->ToString(), test.logString);
        // The task goes first and the handle after it, because the task was built from settings
        // obtained through that handle.
        tasks[0]->Dispose();
        handle.Release();
    }
}

TEST_F(KindsTest, SettingsFieldsKeepTheirDefaults) {
    AddTask("Collect", "CollectItemsTaskSettings", "");
    // Both authored values differ from the defaults, false against true and 3 against None, so a
    // reader that skipped the fields would fail the checks below.
    AddTask("Explicit", "CollectItemsTaskSettings", R"("_checkTotalAmountEverCollected": false, "_cameraTarget": 3)",
            2);
    Load();
    Engine::AssetHandle plain = catalogue.LoadAsset("Tasks/Collect");
    Engine::AssetHandle explicitOne = catalogue.LoadAsset("Tasks/Explicit");
    const auto* defaults = plain.ResultAs<CollectItemsTaskSettings>();
    const auto* authored = explicitOne.ResultAs<CollectItemsTaskSettings>();
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(authored, nullptr);
    EXPECT_TRUE(defaults->CheckTotalAmountEverCollected());
    EXPECT_EQ(defaults->CameraTarget(), TaskObjectId::None);
    EXPECT_TRUE(defaults->Resources().empty());
    EXPECT_FALSE(authored->CheckTotalAmountEverCollected());
    EXPECT_EQ(authored->CameraTarget(), static_cast<TaskObjectId>(3));
    plain.Release();
    explicitOne.Release();
}

TEST_F(KindsTest, AnUnknownItemNameFailsTheAsset) {
    AddTask("Broken", "CollectItemsTaskSettings", R"("_resources": [{"_id": "Unobtainium", "_amount": 1}])");
    Load();
    Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/Broken");
    // One bad item name costs the whole asset: the result is null, not a settings object with that
    // resource left out.
    EXPECT_EQ(handle.ResultAs<TaskSettings>(), nullptr);
    handle.Release();
}

}  // namespace LogStringAndTypeTestsLocal
}  // namespace KindsTests

namespace KindsTests {
namespace LogStringAndTypeTestsLocal {

struct UnknownValueCase {
    const char* kind;
    const char* fields;
    const char* error;  // part of the logged line
};

TEST_F(KindsTest, AnUnknownEnumValueFailsTheAssetNamingTheField) {
    // A wrong name is quoted in the message and a wrong number is not, and the path includes the
    // list index, as in _enemiesToKillData[0].EnemyType. The last two rows tell a class name that
    // is not registered from an entry that gives no class.
    const std::vector<UnknownValueCase> cases = {
        {"UpgradeGatheringToolTaskSettings", R"("_tool": "Excalibur")", "field 'fields._tool': 'Excalibur' is no ItemId"},
        {"CraftItemTaskSettings", R"("_workshop": 5000)", "field 'fields._workshop': 5000 is no WorkshopId"},
        {"UpgradeObjectTaskSettings", R"("_objectId": 99999, "_level": 2)",
         "field 'fields._objectId': 99999 is no UpgradableObjectId"},
        {"UpgradeProgressableTaskSettings", R"("_progressableId": "Moon", "_level": 2)",
         "field 'fields._progressableId': 'Moon' is no ProgressableId"},
        {"KillEnemiesTaskSettings", R"("_enemiesToKillData": [{"EnemyType": "Tundralis.Gameplay.Enemies.Yeti"}])",
         "field 'fields._enemiesToKillData[0].EnemyType': 'Tundralis.Gameplay.Enemies.Yeti' is no registered class"},
        {"KillEnemiesTaskSettings", R"("_enemiesToKillData": [{}])",
         "field 'fields._enemiesToKillData[0].EnemyType': no enemy class"},
    };
    // The index makes the names unique, Broken0 to Broken5, since KillEnemiesTaskSettings occurs
    // twice and could not serve as a name by itself.
    for (size_t i = 0; i < cases.size(); ++i) AddTask("Broken" + std::to_string(i), cases[i].kind, cases[i].fields);
    Load();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].kind);
        Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/Broken" + std::to_string(i));
        EXPECT_EQ(handle.ResultAs<TaskSettings>(), nullptr);
        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, cases[i].error));
        handle.Release();
    }
}

}  // namespace LogStringAndTypeTestsLocal
}  // namespace KindsTests
