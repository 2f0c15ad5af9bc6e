/*
 * Supplies the journal, task type, fakes and fixture that the session tests are built from. A test
 * describes a story with the writing helpers, which put JSON assets and a catalogue into the test
 * host's content; BuildSession then loads the settings from that catalogue and creates the session
 * over them. Frame moves engine time and then the session. The saving model, the initialized flag,
 * the remote config and the journal are process-wide, so the fixture resets them around each test.
 * Stories, saved progress and the catalogue must be written before BuildSession reads them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "composition/session/GameplaySessionModel.h"
#include "composition/session/ICloudUploadRequester.h"
#include "composition/session/IScavengeEntrancesRefresher.h"
#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKey.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "player/ISniperModeState.h"
#include "sdk/IBannerPresenter.h"
#include "sdk/ILevelProgressReporter.h"
#include "sdk/IRateUsPresenter.h"
#include "sdk/core/PellumoManager.h"
#include "spine/models/IGameStatesController.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/IScenesSequenceSource.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/core/ITaskTargetCamera.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TasksSequence.h"
#include "tasks/core/TypedTask.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"

namespace SessionTests {

using Tundralis::GameplaySessionModel;
using Tundralis::Scene;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;

// What the fakes and tasks did, in order.
inline std::vector<std::string>& Journal() {
    // One list for the whole process, since the function is inline; the fixture constructor
    // empties it so no test sees entries of another.
    static std::vector<std::string> journal;
    return journal;
}

class SessionTaskSettings : public TaskSettings {
public:
    // Defined below SessionTask, because typeid needs the complete class and here it is not
    // declared yet.
    std::type_index TaskType() const override;
};

// A task whose own condition the test sets; it always has a camera target.
class SessionTask : public Tundralis::Gameplay::Tasks::TypedTask<SessionTaskSettings> {
public:
    using TypedTask::TypedTask;
    // Setting this does not complete the task by itself; the session notices it through
    // IsCompleted on a later step.
    bool done = false;
    std::type_index ViewModelType() const override { return typeid(void); }
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override {
        // The pointer leads to a member, so it is valid just as long as the task is.
        return std::vector<ICameraFocusable*>{&_target};
    }
    bool IsCompleted() override { return done; }
    std::string GetLogString() const override { return GetTaskId(); }

protected:
    void OnStarted() override { Journal().push_back("Start " + GetTaskId()); }
    void OnComplete() override {
        // Journalled ahead of the base call, so anything the base handling sets off is listed
        // after this entry.
        Journal().push_back("Complete " + GetTaskId());
        TypedTask::OnComplete();
    }

private:
    ICameraFocusable _target;
};

inline std::type_index SessionTaskSettings::TaskType() const { return typeid(SessionTask); }

// The story order the settings model numbers the tasks in.
class StoryOrder : public Engine::ScriptableObject, public Tundralis::IScenesSequenceSource {
public:
    ENGINE_CLASS(StoryOrder, ScriptableObject)
    const std::vector<Scene>& ScenesSequence() const override { return _sequence; }

private:
    // The position in this list gives the order of episodes, so E1 tasks are numbered before E2
    // tasks.
    std::vector<Scene> _sequence{Scene::E1_TheBeginning, Scene::E2_TheRoad};
};

// An empty component, needed because StartRoutine runs a routine on a component.
class RoutineRunner : public Engine::Component {};

class NoStates : public Tundralis::IGameStatesController {
public:
    // There are no game states in these tests, so code that asks for one gets null.
    Tundralis::IGameState* GetState() override { return nullptr; }
    void Reload() override {}
};

// ---- fakes of other subsystems, each writing to the journal ----

class FakeLevels : public Tundralis::ModelBase, public Pellumo::ILevelProgressReporter {
public:
    // The level number is part of the entry, which lets tests check the numbering as well as the
    // call.
    void LevelStart(int level) override { Journal().push_back("LevelStart " + std::to_string(level)); }
    void LevelComplete(int level) override { Journal().push_back("LevelComplete " + std::to_string(level)); }
};
class FakeBanner : public Tundralis::ModelBase, public Tundralis::IBannerPresenter {
public:
    void TryShowBanner(Scene, const Tundralis::ReachedTask* latest) override {
        // A missing latest task is written as "-", so the entry differs from one carrying a GUID
        // and null is never read.
        Journal().push_back("Banner " + (latest ? std::string(latest->guid) : "-"));
    }
};
class FakeRateUs : public Tundralis::ModelBase, public Tundralis::IRateUsPresenter {
public:
    void TryShowRateUs(const Tundralis::ReachedTask* latest) override {
        Journal().push_back("RateUs " + (latest ? std::string(latest->guid) : "-"));
    }
};
class FakeScavenges : public Tundralis::ModelBase, public Tundralis::IScavengeEntrancesRefresher {
public:
    void UpdateScavengeEntrancesVisibility(GameplaySessionModel&) override { Journal().push_back("Scavenges"); }
};
class FakeCloud : public Tundralis::ModelBase, public Tundralis::ICloudUploadRequester {
public:
    void RequestUpload() override { Journal().push_back("Upload"); }
};
class FakeCamera : public Tundralis::ModelBase, public Tundralis::Gameplay::ITaskTargetCamera {
public:
    void FocusObjectOnTaskTarget(bool, bool, const std::vector<ICameraFocusable*>&, bool) override {
        // The arguments are left out, so "Focus" proves a request was made but not what it pointed
        // at.
        Journal().push_back("Focus");
    }
};
class FakeSniper : public Tundralis::ModelBase, public Tundralis::ISniperModeState {
public:
    // Set by the test after adding the fake, usually through the reference that Add returns.
    bool active = false;
    bool IsSniperModeActive() const override { return active; }
};

using Models = TasksTests::FakeModels;

// A task GUID per small number.
inline std::string Guid(int number) {
    // Pads the last group to 12 digits: 7 gives eleven zeros and a 7, 10 gives ten zeros and 10.
    // An int has at most 10 digits, so the padding length cannot drop below zero for numbers from
    // zero up.
    const std::string digits = std::to_string(number);
    return "00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits;
}

// A saving coordinator over a temporary folder, a story written as content,
// a loaded settings model and the session built over them.
class SessionFixture : public ::testing::Test {
protected:
    // Copies the global remote config before a test can change it; the destructor puts the copy
    // back.
    SessionFixture() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {
        // Types are registered by name before any asset is read, because the JSON assets written
        // below name their type in "$type". The names given here must match the ones used in
        // AddTasks and WriteStory.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterScenesTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTaskSettingsType<SessionTaskSettings>(types, "SessionTests.TaskSettings");
        Tundralis::Gameplay::Tasks::RegisterTaskType<SessionTask>(types, "SessionTests.Task");
        types.Register<StoryOrder>("SessionTests.StoryOrder");
        Pellumo::PellumoSpace::PellumoManager::initialized = true;
        // Removes an instance left by earlier code, so Instance() below starts without old
        // progress. Dependencies are injected before LoadSync.
        Tundralis::SavingModel::DestroyInstance();
        Tundralis::SavingModel::Instance().InjectDependencies(_noStates);
        Tundralis::SavingModel::Instance().LoadSync();
        runner = Engine::GameObject::Create("Runner")->AddComponent<RoutineRunner>();
        Journal().clear();
    }
    ~SessionFixture() override {
        // The session is null when a test never called BuildSession. It is disposed while the
        // saving model still exists.
        if (session != nullptr) session->Dispose();
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        // Runs in the destructor body, so the saving model is gone before the _noStates member it
        // was given.
        Tundralis::SavingModel::DestroyInstance();
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
        // Released last, after the session that was built over the loaded settings has been
        // disposed.
        for (auto& handle : _handles) handle.Release();
    }

    // A task asset "Tasks/T<number>" with GUID Guid(number).
    void AddTasks(std::initializer_list<int> numbers) {
        // Number 7 becomes address "Tasks/T7" with Guid(7) as its "_id". AddList builds the same
        // address, so the two must keep the same pattern.
        for (int number : numbers)
            AddAsset("Tasks/T" + std::to_string(number), "SessionTests.TaskSettings",
                     "{\"_id\": \"" + Guid(number) + "\"}");
    }
    void AddList(const std::string& name, std::initializer_list<int> numbers) {
        std::string items;
        // The separator goes before each item but the first: {1, 2} gives "Tasks/T1", "Tasks/T2".
        // The order of the numbers is the order of the tasks in the episode.
        for (int number : numbers) items += (items.empty() ? "\"Tasks/T" : ", \"Tasks/T") + std::to_string(number) + "\"";
        AddAsset("Lists/" + name, "Tundralis.Gameplay.Tasks.TasksSettingsSequence",
                 "{\"_taskSequence\": [" + items + "]}");
    }
    // The tasks settings' fields, then the collection.
    void WriteStory(const std::string& tasksSettingsFields) {
        // Call this after AddTasks and AddList. The catalogue is written at the end from the
        // entries gathered so far, so an asset added later would have a file but no entry in it.
        AddAsset("Settings/Tasks", "Tundralis.Gameplay.Tasks.TasksSettings", tasksSettingsFields);
        AddAsset("Settings/Story", "SessionTests.StoryOrder", "{}");
        AddAsset("Settings/Local", "Tundralis.LocalSettingsCollection",
                 R"({"Tasks": "Settings/Tasks", "GlobalProgress": "Settings/Story"})");
        host.WriteContent("catalogue.json", "{\"entries\": [" + _entries + "]}");
    }
    // One episode in E1 over the numbered tasks, no blocks.
    void WriteSimpleStory(std::initializer_list<int> numbers) {
        // Tasks first, then the list naming them, then the story naming the list; WriteStory must
        // be last because it writes the catalogue.
        AddTasks(numbers);
        AddList("E1", numbers);
        WriteStory(R"({"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"}]})");
    }

    void SaveProgress(const std::string& current, const std::string& latest, const std::string& completed) {
        // Goes through the real saving model under the group the session reads, so it has to run
        // before BuildSession for the session to load it.
        Brask::ModelDataUpdates values(Brask::DataGroupKey::GameplaySessionModel, "1.0");
        values.Add(Brask::SimpleDataKey::CurrentTaskGuid, current);
        values.Add(Brask::SimpleDataKey::LatestReachedTaskGuid, latest);
        values.Add(Brask::SimpleDataKey::CompletedTasksGuids, completed);
        ASSERT_TRUE(Tundralis::SavingModel::Instance().Save(values));
    }

    // Loads the settings, then constructs and loads the session for the scene.
    GameplaySessionModel& BuildSession(Scene scene = Scene::E1_TheBeginning) {
        // Needs WriteStory to have run, since the address is looked up in the catalogue it wrote.
        Engine::AssetHandle local = catalogue.LoadAsset("Settings/Local");
        auto* collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
        // Keeping the handle holds the asset for the whole test. The collection pointer is taken
        // before the move, because the local handle is given up here.
        _handles.push_back(std::move(local));
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a reference does not allow.
        EXPECT_NE(collection, nullptr);
        settings = &models.Add<Tundralis::SettingsModel>(*collection);
        Engine::StartRoutine(*runner, settings->Load());
        // Loading is a routine that advances with frames, so the engine is stepped before the
        // loaded flag is checked.
        host.StepFrames(5);
        EXPECT_TRUE(settings->IsLoaded());
        // The scene is set before the session is created and loaded for it.
        models.Add<Tundralis::ScenesModel>(nullptr).SetCurrentScene(scene);
        session = &models.Add<GameplaySessionModel>(models);
        // Loading reads the saved progress but starts no task; tests call StartTaskOnLoad
        // themselves.
        session->LoadSync();
        return *session;
    }

    void AddAllFakes() {
        // FakeSniper is left out, so a test that needs sniper mode adds it by hand. Tests add the
        // fakes before BuildSession, and one that skips them runs the session with none of these
        // models.
        models.Add<FakeLevels>();
        models.Add<FakeBanner>();
        models.Add<FakeRateUs>();
        models.Add<FakeScavenges>();
        models.Add<FakeCloud>();
        models.Add<FakeCamera>();
    }

    // One frame of the engine, then the session's step.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Each frame lasts 0.25 s, so four make a second; delays in the tests are counted this
            // way. The engine steps first so that the session's Update works with the new time.
            host.StepFrames(1, 0.25f);
            session->Update();
        }
    }

    static SessionTask& Current(GameplaySessionModel& session) {
        // Call this while a task is current: after the last completion CurrentTask is null. The
        // cast to a reference throws std::bad_cast for any other kind of task.
        EXPECT_NE(session.CurrentTask(), nullptr);
        return dynamic_cast<SessionTask&>(*session.CurrentTask());
    }

    std::vector<std::string> TaskGuids() const {
        std::vector<std::string> guids;
        // Follows the session's own sequence, so BuildSession must come first; the result is in
        // story order.
        for (const auto& task : session->Sequence()->Tasks()) guids.push_back(task->GetTaskId());
        return guids;
    }

    Tests::ScopedDataFolder folder;
    Tests::TestHost host;
    // Built from the host's runtime, so host must stay declared above it. Members are destroyed in
    // reverse order, which keeps the host alive longer than the catalogue and the models.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    RoutineRunner* runner = nullptr;
    Models models;
    // This pointer and the session pointer are set by BuildSession and refer to objects held by
    // models; the fixture must not delete them.
    Tundralis::SettingsModel* settings = nullptr;
    GameplaySessionModel* session = nullptr;

private:
    void AddAsset(const std::string& address, const std::string& type, const std::string& fields) {
        // Address "Tasks/T1" is stored as "settings/Tasks/T1.json". The fields text must be a
        // complete JSON object, because it is pasted in unquoted.
        const std::string file = "settings/" + address + ".json";
        host.WriteContent(file, "{\"$type\": \"" + type + "\", \"fields\": " + fields + "}");
        // Entries are joined by commas with none before the first. The explicit std::string makes
        // this a string addition; two plain literals cannot be added.
        _entries += (_entries.empty() ? "" : ",\n") + std::string("{\"address\": \"") + address + "\", \"type\": \"" +
                    type + "\", \"file\": \"" + file + "\"}";
    }

    NoStates _noStates;
    Brask::RemoteGameConfig _savedConfig;
    std::string _entries;
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace SessionTests
