/*
 * Writes a small settings catalogue as JSON through a test host, loads it with the real asset and
 * settings code, and fills a models holder with real scenes, time and settings models beside a
 * fake session. The constructor works in a fixed order, because each step feeds the next: type
 * registration, saving model, JSON, settings, then models and tasks. A test adds further fakes,
 * sets their public fields, calls Build for the view model and moves the clock with Frame or
 * Seconds. The destructor resets the process-wide state the constructor touched, so that tests do
 * not affect one another.
 */
#pragma once

// The HUD view model's world: a models holder with a loaded settings model
// over a small story (twelve numbered tasks in E1, E1 an episode and E2 not),
// the scenes and time models, and stand-ins for the session and the
// subsystems the HUD reads through narrow interfaces.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/gameplay/IObjectDefenseEvents.h"
#include "hud/gameplay/ISpecialOffers.h"
#include "hud/gameplay/IStoreProductBuyer.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/IExpeditionsHudSource.h"
#include "items/RegisterItemsTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "sdk/core/PellumoManager.h"
#include "spine/connection/GameplayTime.h"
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
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/core/TypedTask.h"
#include "tasks/RegisterTasksTypes.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"

namespace HudViewModelTests {

using Tundralis::Scene;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::Tasks::Task;
using Tundralis::Gameplay::Tasks::TaskSettings;

class HudTaskSettings : public TaskSettings {
public:
    // Defined after HudTask, because typeid needs a complete class while HudTask itself needs this
    // type as its template argument.
    std::type_index TaskType() const override;
};

// A story task whose panel class the test names.
class HudTask : public Tundralis::Gameplay::Tasks::TypedTask<HudTaskSettings> {
public:
    HudTask(int index, const TaskSettings* settings) : TypedTask(index, nullptr, settings, nullptr) {}
    // std::type_index has no default constructor, so a starting value is required; void stands for
    // a task whose panel the test has not named.
    std::type_index viewModelType = typeid(void);
    std::type_index ViewModelType() const override { return viewModelType; }
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override { return std::nullopt; }
    // Stays false whatever the test does. Completion is told through FakeSession::completed, which
    // is keyed by guid.
    bool IsCompleted() override { return false; }
    std::string GetLogString() const override { return GetTaskId(); }
};

inline std::type_index HudTaskSettings::TaskType() const { return typeid(HudTask); }

// The order lives in the member initialiser, so the asset that WriteStory writes with empty fields
// still gives E1 followed by E2.
class StoryOrder : public Engine::ScriptableObject, public Tundralis::IScenesSequenceSource {
public:
    ENGINE_CLASS(StoryOrder, ScriptableObject)
    const std::vector<Scene>& ScenesSequence() const override { return _sequence; }

private:
    std::vector<Scene> _sequence{Scene::E1_TheBeginning, Scene::E2_TheRoad};
};

// Answers from plain fields that a test writes directly. Nothing keeps the fields in step with
// each other; SetCurrent in the fixture sets the three that belong together.
class FakeSession : public Tundralis::ModelBase, public Tundralis::IGameplaySessionTasks {
public:
    Task* current = nullptr;
    std::string latestGuid;
    int latestIndex = 0;
    std::set<std::string> completed;
    bool dogCanSpawn = false;
    // Neither writing `current` nor calling SetCurrent raises this. A test that wants listeners to
    // hear of a switch raises it itself.
    Engine::Event<Task*, Task*> changed;

    Task* CurrentTask() const override { return current; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return _settings; }
    int LatestReachedTaskIndex() const override { return latestIndex; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    const std::string& LatestReachedTaskGuid() const override { return latestGuid; }
    bool CheckTaskCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    // One flag answers for every object id, since the argument is ignored.
    bool CanSpawnCompanion(Tundralis::FriendshipableObjectId) const override { return dogCanSpawn; }

private:
    // Stays empty; it exists because CurrentTaskSettings returns a reference and needs an object
    // to refer to.
    std::vector<const TaskSettings*> _settings;
};

// `active` and `task` are independent, so a test can also present an active scavenge that has no
// task yet.
class FakeScavenges : public Tundralis::ModelBase, public Tundralis::IActiveScavengeSource {
public:
    bool active = false;
    Task* task = nullptr;
    Engine::Event<Tundralis::Scavenge*> loaded;
    bool IsScavengeActive() const override { return active; }
    Task* ActiveScavengeTask() const override { return task; }
    Engine::Event<Tundralis::Scavenge*>& ScavengeLoadedEvent() override { return loaded; }
};

// One object stands behind both expedition interfaces, so the activity side and the HUD side read
// the same fields.
class FakeExpeditions : public Tundralis::ModelBase,
                        public Tundralis::Gameplay::Expeditions::IExpeditionActivity,
                        public Tundralis::Gameplay::Expeditions::IExpeditionsHudSource {
public:
    bool active = false;
    const TaskSettings* activateTask = nullptr;
    bool segmentDone = false;
    Engine::Event<> loaded;
    Engine::Event<bool> availabilityChanged;
    bool IsExpeditionActive() const override { return active; }
    Engine::Event<>& ExpeditionLoaded() override { return loaded; }
    const TaskSettings* ExpeditionActivateTask() const override { return activateTask; }
    bool CheckWasChosenSegmentDone() const override { return segmentDone; }
    Engine::Event<bool>& ExpeditionAvailabilityChangedEvent() override { return availabilityChanged; }
};

class FakeOffers : public Tundralis::ModelBase, public Tundralis::ISpecialOffers {
public:
    std::set<Tundralis::SpecialOffer> showable;
    std::vector<Tundralis::SpecialOffer> windowsShown;
    Engine::Event<Tundralis::SpecialOffer> shown;
    bool CanShowInUI(Tundralis::SpecialOffer offer, bool) const override { return showable.count(offer) > 0; }
    // A refused offer returns false and leaves windowsShown untouched, so that list holds only the
    // offers that were let through. The `shown` event is not raised here; that is left to the
    // test.
    bool TryShowSpecialOfferUI(Tundralis::SpecialOffer offer) override {
        if (!CanShowInUI(offer, false)) return false;
        windowsShown.push_back(offer);
        return true;
    }
    Engine::Event<Tundralis::SpecialOffer>& OfferShown() override { return shown; }
};

class FakeStore : public Tundralis::ModelBase, public Tundralis::IStoreProductBuyer, public Tundralis::IStorePurchases {
public:
    std::vector<Tundralis::StoreProductName> bought;
    // Keeps the purchase open until the test calls it with true or false. It is empty before the
    // first BuyProduct, and calling it then throws std::bad_function_call. A second purchase
    // replaces the callback, while `bought` keeps both products.
    std::function<void(bool)> pending;
    Engine::Event<Tundralis::StoreProductCategory> completed;
    void BuyProduct(Tundralis::StoreProductName product, std::function<void(bool)> done) override {
        bought.push_back(product);
        pending = std::move(done);
    }
    bool WasNonConsumablePurchased(Tundralis::StoreProductName) const override { return false; }
    Engine::Event<Tundralis::StoreProductCategory>& PurchaseCompleted() override { return completed; }
};

class FakeDefense : public Tundralis::ModelBase, public Tundralis::IObjectDefenseEvents {
public:
    using Id = Tundralis::Gameplay::DefenseObjectId;
    Engine::Event<Id> started, finished, destroyed;
    Engine::Event<Id>& DefenseStarted() override { return started; }
    Engine::Event<Id>& DefenseFinished() override { return finished; }
    Engine::Event<Id>& ObjectDestroyed() override { return destroyed; }
};

using Models = TasksTests::FakeModels;

// Satisfies the saving model's dependency with a controller that has no state to offer.
class NoStates : public Tundralis::IGameStatesController {
public:
    Tundralis::IGameState* GetState() override { return nullptr; }
    void Reload() override {}
};

// An empty component, needed only because StartRoutine runs a routine on a component.
class RoutineRunner : public Engine::Component {};

inline std::string TaskGuid(int number) {
    // Pads the number to the twelve digits of the last guid group: 7 gets eleven zeros and ends in
    // 000000000007, while 12 gets ten. A 32-bit int prints in at most eleven characters, so the
    // padding count cannot go below zero.
    const std::string digits = std::to_string(number);
    return "00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits;
}

class HudViewModelFixture : public ::testing::Test {
protected:
    // Drives the writing, the loading and the task objects alike, so settingsOf and tasks have the
    // same length and order.
    static constexpr int TaskCount = 12;

    // itemsFields: the fields of an items catalogue the local settings then hold ("" holds none).
    explicit HudViewModelFixture(const std::string& itemsFields = "")
        : _savedConfig(Brask::PellumoConfig::remoteConfig()), _itemsFields(itemsFields) {
        // Registration has to precede LoadSettings, which turns the type names written in the JSON
        // into objects.
        Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
        if (!_itemsFields.empty()) Tundralis::RegisterItemsTypes(types);
        Tundralis::RegisterScenesTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTasksTypes(types);
        Tundralis::Gameplay::Tasks::RegisterTaskSettingsType<HudTaskSettings>(types, "HudTests.TaskSettings");
        types.Register<StoryOrder>("HudTests.StoryOrder");
        // The destructor sets this back to false rather than to an earlier value.
        Pellumo::PellumoSpace::PellumoManager::initialized = true;
        // Drops an instance that another test in the same process may have left, then injects the
        // controller before loading. The reference to _noStates stays valid because the destructor
        // body destroys the instance before the members go.
        Tundralis::SavingModel::DestroyInstance();
        Tundralis::SavingModel::Instance().InjectDependencies(_noStates);
        Tundralis::SavingModel::Instance().LoadSync();
        // The catalogue must be on disk before LoadSettings asks for its first address.
        WriteStory();
        LoadSettings();
        scenes = &models.Add<Tundralis::ScenesModel>(nullptr);
        scenes->SetCurrentScene(Scene::E1_TheBeginning);
        time = &models.Add<Tundralis::TimeModel>();
        session = &models.Add<FakeSession>();
        // Indexes start at 0 and story numbers in the guids at 1, so tasks[0] carries TaskGuid(1)
        // and tasks[11] carries TaskGuid(12).
        for (int i = 0; i < TaskCount; ++i) tasks.push_back(std::make_unique<HudTask>(i, settingsOf[i]));
    }
    ~HudViewModelFixture() override {
        // The view model is disposed first, while the models, the saving model and the remote
        // configuration it was built over are still in place.
        if (viewModel != nullptr) viewModel->Dispose();
        viewModel.reset();
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        Tundralis::SavingModel::DestroyInstance();
        // Puts back the copy taken in the initialiser list, because Remote() hands out the
        // process-wide object and a test's edits would otherwise reach the next test.
        Brask::PellumoConfig::remoteConfig() = _savedConfig;
        for (auto& handle : _handles) handle.Release();
    }

    Brask::RemoteGameConfig& Remote() { return Brask::PellumoConfig::remoteConfig(); }

    // The task of that absolute story number (the shop's gate counts in them).
    HudTask& TaskNumbered(int number) {
        for (auto& task : tasks)
            if (settings->GetAbsoluteTaskNumber(task->Settings().Guid().c_str()) == number) return *task;
        // ASSERT macros cannot be used in a function that returns a value, so a missing number is
        // recorded as a non-fatal failure and the first task is returned to keep the reference
        // valid.
        ADD_FAILURE() << "no task numbered " << number;
        return *tasks.front();
    }
    std::string GuidOf(int index) const { return tasks[index]->Settings().Guid(); }

    // Current task (and latest reached) at `index`; -1: no current task.
    void SetCurrent(int index) {
        // With -1 only the current task is cleared. After SetCurrent(4) and SetCurrent(-1),
        // latestIndex is still 4 and latestGuid still names that task, so story progress is kept.
        session->current = index >= 0 ? tasks[index].get() : nullptr;
        if (index >= 0) {
            session->latestGuid = GuidOf(index);
            session->latestIndex = index;
        }
    }

    Tundralis::UI::GameplayWindowViewModel& Build() {
        // The view model is built over the holder as it stands, so the fakes a test wants it to
        // use are added before this call.
        viewModel = std::make_unique<Tundralis::UI::GameplayWindowViewModel>(models);
        return *viewModel;
    }

    // One frame of the gameplay clock and of the time model's ticks.
    void Frame(float seconds = 1.0f / 90.0f) {
        // The clock moves before the time model updates, so its ticks run against the new time.
        Tundralis::GameplayTime::Advance(seconds);
        time->Update();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.5 s gives 45 frames and 0.01 s gives one, but
        // 0.005 s gives none.
        const int frames = static_cast<int>(seconds * 90.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    Tests::ScopedDataFolder folder;
    // Declared ahead of the catalogue, which is built from this host's runtime and, by reverse
    // destruction order, also goes before it.
    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Models models;
    // This and the three pointers below refer to objects made by models.Add and do not own them.
    // They are null until the constructor body sets them.
    Tundralis::SettingsModel* settings = nullptr;
    Tundralis::ScenesModel* scenes = nullptr;
    Tundralis::TimeModel* time = nullptr;
    FakeSession* session = nullptr;
    std::vector<const TaskSettings*> settingsOf;
    std::vector<std::unique_ptr<HudTask>> tasks;
    std::unique_ptr<Tundralis::UI::GameplayWindowViewModel> viewModel;

private:
    void AddAsset(const std::string& address, const std::string& type, const std::string& fields) {
        // "Tasks/T1" becomes settings/Tasks/T1.json. `fields` is pasted in as raw JSON, so callers
        // pass a complete object.
        const std::string file = "settings/" + address + ".json";
        host.WriteContent(file, "{\"$type\": \"" + type + "\", \"fields\": " + fields + "}");
        // Only collects the entry; the asset cannot be found until WriteStory writes
        // catalogue.json. The comma goes before every entry but the first, which keeps the array
        // valid JSON.
        _entries += (_entries.empty() ? "" : ",\n") + std::string("{\"address\": \"") + address + "\", \"type\": \"" +
                    type + "\", \"file\": \"" + file + "\"}";
    }
    void WriteStory() {
        std::string list;
        for (int i = 1; i <= TaskCount; ++i) {
            AddAsset("Tasks/T" + std::to_string(i), "HudTests.TaskSettings", "{\"_id\": \"" + TaskGuid(i) + "\"}");
            list += (i == 1 ? "\"Tasks/T" : ", \"Tasks/T") + std::to_string(i) + "\"";
        }
        AddAsset("Lists/E1", "Tundralis.Gameplay.Tasks.TasksSettingsSequence", "{\"_taskSequence\": [" + list + "]}");
        AddAsset("Settings/Tasks", "Tundralis.Gameplay.Tasks.TasksSettings",
                 R"({"_episodes": [{"_episodeScene": "E1_TheBeginning", "_tasksSettings": "Lists/E1"}]})");
        AddAsset("Settings/Story", "HudTests.StoryOrder", "{}");
        AddAsset("Settings/Scenes", "Tundralis.ScenesSettings",
                 R"({"_settings": [{"_scene": "E1_TheBeginning", "_isEpisode": true},
                                   {"_scene": "E2_TheRoad", "_isEpisode": false}]})");
        if (!_itemsFields.empty()) AddAsset("Settings/Items", "Tundralis.ItemsSettings", _itemsFields);
        // The raw string leaves its object open on purpose: one branch closes it, the other adds
        // the Items key and then closes it.
        AddAsset("Settings/Local", "Tundralis.LocalSettingsCollection",
                 std::string(R"({"Tasks": "Settings/Tasks", "GlobalProgress": "Settings/Story", "Scenes": "Settings/Scenes")") +
                     (_itemsFields.empty() ? "}" : R"(, "Items": "Settings/Items"})"));
        // Comes last, when _entries holds every address added above.
        host.WriteContent("catalogue.json", "{\"entries\": [" + _entries + "]}");
    }
    void LoadSettings() {
        for (int i = 1; i <= TaskCount; ++i) {
            Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/T" + std::to_string(i));
            settingsOf.push_back(handle.ResultAs<TaskSettings>());
            // The handles are kept until the destructor, because settingsOf and the tasks point at
            // the loaded assets by raw pointer.
            _handles.push_back(std::move(handle));
        }
        Engine::AssetHandle local = catalogue.LoadAsset("Settings/Local");
        auto* collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
        _handles.push_back(std::move(local));
        EXPECT_NE(collection, nullptr);
        settings = &models.Add<Tundralis::SettingsModel>(*collection);
        auto* runner = Engine::GameObject::Create("Runner")->AddComponent<RoutineRunner>();
        // Load is a routine, so it makes progress only as the host steps frames. Five frames are
        // allowed for this small set, and the check after them reports a load that has not
        // finished.
        Engine::StartRoutine(*runner, settings->Load());
        host.StepFrames(5);
        EXPECT_TRUE(settings->IsLoaded());
    }

    NoStates _noStates;
    Brask::RemoteGameConfig _savedConfig;
    std::string _itemsFields;
    std::string _entries;
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace HudViewModelTests
