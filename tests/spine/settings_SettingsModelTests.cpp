/*
 * Runs SettingsModel and RemoteSettingsProvider against a test host, with small content assets
 * standing for the story and a real SavingModel holding the progress. A test writes the content,
 * optionally saves progress, starts the Load routine on a runner component and steps frames until
 * the model reports that it is loaded. PellumoManager::initialized is the switch that holds
 * loading back, so tests set it before or after stepping to see both sides. That flag, the remote
 * config and the SavingModel instance are global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "sdk/core/PellumoManager.h"
#include "spine/models/IGameStatesController.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/settings/IScenesSequenceSource.h"
#include "spine/settings/ITaskNumberingSource.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/RemoteSettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/CoefficientRemoteSettings.h"
#include "spine/settings/remote/CraftingLimitsSettings.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace SettingsModelTests {

// Story task settings as content: {"scenes": {"E1_TheBeginning": ["A", "B"]},
// "blocks": [{"tasks": ["X1"], "anchors": {"E1_TheBeginning": "A"}}]}.
class TestTasksSettings : public Engine::ScriptableObject, public Tundralis::ITaskNumberingSource {
public:
    // Fills itself from the asset's fields and then answers the numbering's questions from two
    // stores: the task lists by scene and the blocks in content order.
    ENGINE_CLASS(TestTasksSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override {
        const Engine::FieldReader scenesField = fields.Child("scenes");
        // Goes through the known scenes instead of the keys in the content, so a key that names no
        // scene is ignored. A scene missing from the content gets no entry at all, which is what
        // lets TryGetSceneTaskGuids tell it apart from a scene with an empty list.
        for (const auto& member : Brask::EnumTraits<Tundralis::Scene>::Members)
            if (scenesField.Has(member.name)) _scenes[member.value] = scenesField.Strings(member.name);
        for (size_t i = 0; i < fields.ArraySize("blocks"); ++i) {
            const Engine::FieldReader block = fields.Element("blocks", i);
            Block read{block.Strings("tasks"), {}};
            const Engine::FieldReader anchors = block.Child("anchors");
            for (const auto& member : Brask::EnumTraits<Tundralis::Scene>::Members)
                if (anchors.Has(member.name)) read.anchors[member.value] = anchors.String(member.name);
            // Appended in reading order, so the block number used by the methods below is the
            // index in the content's "blocks" array.
            _blocks.push_back(std::move(read));
        }
    }
    bool TryGetSceneTaskGuids(Tundralis::Scene scene, std::vector<std::string>& guids) const override {
        // Looked up with find because the method is const and because a missing scene has to be
        // reported as false, leaving guids untouched.
        auto it = _scenes.find(scene);
        if (it == _scenes.end()) return false;
        guids = it->second;
        return true;
    }
    size_t IndependentBlockCount() const override { return _blocks.size(); }
    // The block number isn't checked here; it has to be below IndependentBlockCount().
    bool TryGetBlockTaskGuids(size_t block, std::vector<std::string>& guids) const override {
        guids = _blocks[block].tasks;
        return true;
    }
    // A block may have one anchor in each of several scenes; false means that it has none in the
    // scene asked for.
    bool TryGetBlockAnchorGuid(size_t block, Tundralis::Scene scene, std::string& anchorGuid) const override {
        auto it = _blocks[block].anchors.find(scene);
        if (it == _blocks[block].anchors.end()) return false;
        anchorGuid = it->second;
        return true;
    }

private:
    struct Block {
        std::vector<std::string> tasks;
        std::map<Tundralis::Scene, std::string> anchors;
    };
    std::map<Tundralis::Scene, std::vector<std::string>> _scenes;
    std::vector<Block> _blocks;
};

class TestStoryOrder : public Engine::ScriptableObject, public Tundralis::IScenesSequenceSource {
public:
    ENGINE_CLASS(TestStoryOrder, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override {
        // Names that don't parse as a scene are left out, so the sequence can be shorter than the
        // list in the content; the remaining scenes keep their order.
        for (const std::string& name : fields.Strings("_scenesSequence")) {
            Tundralis::Scene scene = Tundralis::Scene::None;
            if (Tundralis::TryParseScene(name, scene)) _sequence.push_back(scene);
        }
    }
    const std::vector<Tundralis::Scene>& ScenesSequence() const override { return _sequence; }

private:
    std::vector<Tundralis::Scene> _sequence;
};

// Something is always running the load routine in the game; here it is this.
class RoutineRunner : public Engine::Component {};

// Satisfies the dependency that SavingModel asks for, with no game state behind it.
class NoStates : public Tundralis::IGameStatesController {
public:
    Tundralis::IGameState* GetState() override { return nullptr; }
    void Reload() override {}
};

}  // namespace SettingsModelTests

namespace SettingsModelTestsLocal {

using namespace SettingsModelTests;
using Pellumo::PellumoSpace::PellumoManager;
using SettingsTests::TestAsset;

class SettingsModelTest : public ::testing::Test {
protected:
    // The remote config is copied before a test can change it, and the types are registered before
    // any content is loaded or the runner is made. The SavingModel is destroyed and built anew so
    // that progress saved by an earlier test can't reach this one; it gets its dependency first
    // and then loads, all before a test calls SaveProgress.
    SettingsModelTest() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterScenesTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        types.Register<TestTasksSettings>("SpineTests.TasksSettings");
        types.Register<TestStoryOrder>("SpineTests.StoryOrder");
        PellumoManager::initialized = false;
        Tundralis::SavingModel::DestroyInstance();
        Tundralis::SavingModel::Instance().InjectDependencies(_noStates);
        Tundralis::SavingModel::Instance().LoadSync();
        runner = Engine::GameObject::Create("Runner")->AddComponent<RoutineRunner>();
    }
    // The SavingModel was handed _noStates, a member of this fixture, so it is destroyed here in
    // the body, while that member still exists. The remote config is put back by assigning through
    // the reference that remoteConfig() returns.
    ~SettingsModelTest() override {
        PellumoManager::initialized = false;
        Tundralis::SavingModel::DestroyInstance();
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
    }

    // Writes three assets, where "Local" refers to the other two by name: "Tasks" for the task
    // lists and "Story" for the scene order, E1_TheBeginning and then E2_TheRoad. Call it before
    // Local(), which loads this content.
    void WriteStory(const std::string& tasks) {
        SettingsTests::WriteSettingsContent(
            host, {{"Tasks", "SpineTests.TasksSettings", tasks},
                   {"Story", "SpineTests.StoryOrder", R"({"_scenesSequence": ["E1_TheBeginning", "E2_TheRoad"]})"},
                   {"Local", "Tundralis.LocalSettingsCollection", R"({"Tasks": "Tasks", "GlobalProgress": "Story"})"}});
    }

    // Loads the collection on the first call and keeps the handle in _local, so later calls return
    // the same asset and content written after the first call isn't picked up.
    Tundralis::LocalSettingsCollection& Local() {
        if (!_local.IsValid()) _local = catalogue.LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        return *_local.ResultAs<Tundralis::LocalSettingsCollection>();
    }

    // Has to run before the model loads, since the numbering is worked out from the saved
    // progress. The ASSERT inside ends just this helper: a failed save marks the test as failed,
    // but the calling test goes on.
    void SaveProgress(const std::string& current, const std::string& completed) {
        Brask::ModelDataUpdates values(Brask::DataGroupKey::GameplaySessionModel, "1.0");
        values.Add(Brask::SimpleDataKey::CurrentTaskGuid, current);
        values.Add(Brask::SimpleDataKey::CompletedTasksGuids, completed);
        ASSERT_TRUE(Tundralis::SavingModel::Instance().Save(values));
    }

    // Members are built in this order and destroyed in reverse: the data folder is in place before
    // the host starts and outlives it, and the catalogue needs the host's runtime.
    Tests::ScopedDataFolder folder;
    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    RoutineRunner* runner = nullptr;

private:
    NoStates _noStates;
    Brask::RemoteGameConfig _savedConfig;
    Engine::AssetHandle _local;
};

// Two scenes of two tasks, plus a block X1, X2 that belongs after A. Without progress the order is
// A, X1, X2, B, C, D.
const char* const kStoryWithBlock =
    R"({"scenes": {"E1_TheBeginning": ["A", "B"], "E2_TheRoad": ["C", "D"]},
        "blocks": [{"tasks": ["X1", "X2"], "anchors": {"E1_TheBeginning": "A"}}]})";

TEST_F(SettingsModelTest, WaitsForTheSdkThenNumbersEveryTaskFromTheSavedProgress) {
    WriteStory(kStoryWithBlock);
    SaveProgress("B", "X1");
    Tundralis::SettingsModel settings(Local());
    Engine::StartRoutine(*runner, settings.Load());

    // Ten frames are twice what the other tests need to finish loading, so a model that is still
    // not loaded is waiting for the flag and not for more frames.
    host.StepFrames(10);
    EXPECT_FALSE(settings.IsLoaded());
    EXPECT_FALSE(settings.HasRemote());
    EXPECT_EQ(settings.GetAbsoluteLastTaskNumber(), -1);

    PellumoManager::initialized = true;
    host.StepFrames(5);
    ASSERT_TRUE(settings.IsLoaded());
    // B is current, so the anchor A has been passed and the block moves behind B. X1 is completed
    // and left out, which gives A 0, B 1, X2 2, C 3, D 4; X1 then answers -1 just like a GUID that
    // doesn't exist.
    const std::map<std::string, int> expected{{"A", 0}, {"B", 1}, {"X2", 2}, {"C", 3}, {"D", 4}};
    for (const auto& [guid, number] : expected) EXPECT_EQ(settings.GetAbsoluteTaskNumber(guid), number) << guid;
    EXPECT_EQ(settings.GetAbsoluteTaskNumber("X1"), -1);
    EXPECT_EQ(settings.GetAbsoluteTaskNumber("nowhere"), -1);
    EXPECT_EQ(settings.GetAbsoluteLastTaskNumber(), 4);
    EXPECT_NE(settings.Remote().General(), nullptr);
}

TEST_F(SettingsModelTest, WithoutSavedProgressBlocksGoAfterTheirAnchor) {
    WriteStory(kStoryWithBlock);
    PellumoManager::initialized = true;
    Tundralis::SettingsModel settings(Local());
    Engine::StartRoutine(*runner, settings.Load());
    host.StepFrames(5);
    ASSERT_TRUE(settings.IsLoaded());
    // With nothing saved the block stays directly behind A: A 0, X1 1, X2 2, B 3, C 4, D 5.
    EXPECT_EQ(settings.GetAbsoluteTaskNumber("X1"), 1);
    EXPECT_EQ(settings.GetAbsoluteTaskNumber("D"), 5);
}

TEST_F(SettingsModelTest, CollectionWithoutTaskSettingsNumbersNothing) {
    // The collection names neither task settings nor a story. Loading still has to finish, with -1
    // as the last number and an error in the log, so that the game isn't held up by the missing
    // content.
    SettingsTests::WriteSettingsContent(host, {{"Local", "Tundralis.LocalSettingsCollection", "{}"}});
    PellumoManager::initialized = true;
    Tundralis::SettingsModel settings(Local());
    Engine::StartRoutine(*runner, settings.Load());
    host.StepFrames(5);
    ASSERT_TRUE(settings.IsLoaded());
    EXPECT_EQ(settings.GetAbsoluteLastTaskNumber(), -1);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "no task is numbered"));
}

TEST_F(SettingsModelTest, RemoteIsRefusedBeforeThePreparationMadeIt) {
    WriteStory(kStoryWithBlock);
    Tundralis::SettingsModel settings(Local());
    // The Load routine was never started, so there is no provider to hand out, and the call throws
    // instead of returning an invalid reference.
    EXPECT_THROW(settings.Remote(), std::logic_error);
}

TEST_F(SettingsModelTest, ProviderIsLoadedOnlyOnceTheSdkIsInitialised) {
    Tundralis::RemoteSettingsProvider provider;
    // Sections don't exist right after construction. They appear while frames are stepped, without
    // the test starting any routine for the provider.
    EXPECT_EQ(provider.General(), nullptr);
    host.StepFrames(5);
    // Both resources counted and every section built, the SDK still starting.
    EXPECT_NE(provider.General(), nullptr);
    EXPECT_NE(provider.DailyResourcesPacks(), nullptr);
    EXPECT_FALSE(provider.IsLoaded());
    PellumoManager::initialized = true;
    // No frame is stepped between setting the flag and this check, so IsLoaded() has to look at
    // the flag when it is called.
    EXPECT_TRUE(provider.IsLoaded());
}

TEST_F(SettingsModelTest, DisposedProviderBuildsNothing) {
    Tundralis::RemoteSettingsProvider provider;
    // Disposed before the first frame, so the work still pending has to be dropped. Afterwards
    // neither the frames nor the initialised SDK may bring the provider to loaded.
    provider.Dispose();
    host.StepFrames(5);
    PellumoManager::initialized = true;
    EXPECT_FALSE(provider.IsLoaded());
    EXPECT_EQ(provider.Gathering(), nullptr);
}

TEST_F(SettingsModelTest, UnparsableKeysOfTheProviderStillBuildEverySection) {
    // A reference to the global config, so the texts below are what the provider reads. They have
    // to be set before it builds its sections, and the fixture's destructor restores the old
    // values.
    Brask::RemoteGameConfig& config = Brask::PellumoConfig::remoteConfig();
    config.craftingLimits = "{";
    config.resourcePacks = "not json";
    config.cpBoosterPacks = "";
    config.dropModifiers = "[";
    config.perks = "{\"stats\": [";
    config.dailyResourcesPacks = "}";
    config.coefficients = "{";
    PellumoManager::initialized = true;
    Tundralis::RemoteSettingsProvider provider;
    host.StepFrames(5);
    ASSERT_TRUE(provider.IsLoaded());
    const Tundralis::ISettingsProvider& remote = provider;
    // Pointers to void let sections of unrelated types share one array; the index printed on a
    // failure tells which one is null.
    const void* sections[] = {
        remote.Gathering(), remote.CraftingLimits(), remote.AdSettings(), remote.Combat(), remote.Expeditions(),
        remote.General(), remote.Equipment(), remote.Shop(), remote.Economy(), remote.UpgradableObjects(),
        remote.ResourcesPacks(), remote.CPBoosterPacks(), remote.BoostersRemoteSettings(), remote.IdleLoot(),
        remote.CoefficientRemote(), remote.DailyMissions(), remote.DailyDeals(), remote.DropModifiers(),
        remote.GameAdsRemoteSettings(), remote.AnalyticsSettings(), remote.GraphicsQualitySettings(), remote.Perks(),
        remote.BattlePass(), remote.ScavengePass(), remote.SniperMiniGame(), remote.Support(), remote.Enemies(),
        remote.Companions(), remote.DailyResourcesPacks()};
    for (size_t i = 0; i < std::size(sections); ++i) EXPECT_NE(sections[i], nullptr) << i;
    // The two checks belong together: the broken text was replaced by the built-in one, and that
    // one did parse into a document.
    EXPECT_TRUE(remote.CraftingLimits()->Document().UsesBuiltInDefault());
    EXPECT_TRUE(remote.CraftingLimits()->Document().HasDocument());
    // The coefficients text was broken as well, so this value can't have come from the config.
    EXPECT_EQ(remote.CoefficientRemote()->Coefficients().CoinCoefficientTwo(), 1000.0f);
    // The two pack tables are separate objects, each with its own config key, even though both
    // fell back here.
    EXPECT_NE(remote.ResourcesPacks(), remote.CPBoosterPacks());
    // cpBoosterPacks was empty: a fallback without a parse failure.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 6u);
}

}  // namespace SettingsModelTestsLocal
