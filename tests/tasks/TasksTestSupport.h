/*
 * Provides what task tests share: a task driven by public fields that counts its lifecycle calls,
 * models that record what is done to them and are found by class in FakeModels, and TasksContent,
 * which turns short descriptions into JSON assets and loads them through the catalogue. Registered
 * type names link these parts, so RegisterTestTypes has to run before an asset is loaded. Asset
 * files are written as they are added, but their index is written once, at the first Load, so
 * everything has to be added before that.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "items/IInventory.h"
#include "platform/assets/AssetCatalogue.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "tasks/IExpeditionSegmentsProgress.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/core/ITaskGuidProvider.h"
#include "tasks/core/ITaskLookup.h"
#include "tasks/core/ITaskTargetCamera.h"
#include "tasks/core/TasksSequence.h"
#include "tasks/core/TypedTask.h"
#include "tests/support/TestHost.h"
#include "ui_framework/IOverlayState.h"

namespace TasksTests {

using namespace Tundralis::Gameplay::Tasks;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::ITaskGuidProvider;

// A task kind whose own condition and target the test sets.
class TestTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
};

class TestTask : public TypedTask<TestTaskSettings> {
public:
    using TypedTask::TypedTask;

    bool ownCompletion = false;
    // Two empty states can be told apart: no value at all, which is the default, and a list with
    // no objects in it.
    std::optional<std::vector<ICameraFocusable*>> target;
    int startedCount = 0;
    int completedCount = 0;
    int disposedCount = 0;

    std::type_index ViewModelType() const override { return typeid(void); }
    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override { return target; }
    bool IsCompleted() override { return ownCompletion; }
    std::string GetLogString() const override {
        // The text is built in a buffer the task inherits, which each call overwrites; the caller
        // gets a copy, so an earlier result stays as it was.
        StringBuilder = "TestTask " + GetTaskId();
        return StringBuilder;
    }
    void Dispose() override {
        // Counts and then runs the inherited Dispose, so the real teardown still happens and
        // repeated calls can be seen.
        ++disposedCount;
        TypedTask::Dispose();
    }

protected:
    // Replaces the inherited step and only counts, whereas OnComplete below counts and then
    // carries on with the inherited work.
    void OnStarted() override { ++startedCount; }
    void OnComplete() override {
        ++completedCount;
        TypedTask::OnComplete();
    }
};

// Settings whose runtime class is no task.
class BrokenTaskSettings : public TaskSettings {
public:
    std::type_index TaskType() const override;
};
struct NotATask {};

// Defined here because typeid needs the complete TestTask, which is itself declared on top of
// these settings.
inline std::type_index TestTaskSettings::TaskType() const { return typeid(TestTask); }
inline std::type_index BrokenTaskSettings::TaskType() const { return typeid(NotATask); }

inline void RegisterTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    RegisterTasksTypes(types);
    // AddTask in TasksContent uses this name as its default type, so the two texts have to stay
    // equal. The settings and the task class are registered separately and joined by TaskType.
    RegisterTaskSettingsType<TestTaskSettings>(types, "Tests.Tasks.TestTaskSettings");
    RegisterTaskSettingsType<BrokenTaskSettings>(types, "Tests.Tasks.BrokenTaskSettings");
    RegisterTaskType<TestTask>(types, "Tests.Tasks.TestTask");
    types.Register<NotATask>("Tests.Tasks.NotATask");
}

// A GUID text per small number: "00000000-0000-0000-0000-0000000000nn".
inline std::string GuidText(int number) {
    std::string digits = std::to_string(number);
    // The number goes in as decimal digits, padded to 12 places: 42 becomes ten zeros and "42",
    // and 10 ends in "10", not in a hexadecimal "0a".
    return "00000000-0000-0000-0000-" + std::string(12 - digits.size(), '0') + digits;
}

class FakeProgress : public ITaskGuidProvider {
public:
    std::string current;
    std::string latest;
    std::vector<std::string> completed;

    const std::string& CurrentTaskGuid() const override { return current; }
    // Each setter changes its own field only; moving the current task on does not touch the latest
    // one or the completed list.
    void SetCurrentTaskGuid(std::string guid) override { current = std::move(guid); }
    const std::string& LatestReachedTaskGuid() const override { return latest; }
    void SetLatestReachedTaskGuid(std::string guid) override { latest = std::move(guid); }
    // Hands out the list itself, so GUIDs that the code under test appends show up directly in
    // completed.
    std::vector<std::string>& CompletedTasksGuids() override { return completed; }
};

// ---- models the tasks find in their holder ------------------------------

class FakeSession : public Tundralis::ModelBase, public ITaskLookup {
public:
    // Not owned. The test points it at a sequence it keeps alive; until then each lookup gives
    // null.
    TasksSequence* sequence = nullptr;
    Task* GetTask(const std::string& guid) const override { return sequence ? sequence->GetTask(guid) : nullptr; }
};

struct InventoryCall {
    std::string operation;
    int id;
    int amount;
    std::string source;
    // Compares all four fields, so an expected call has to name the right source as well as the
    // item and the amount.
    friend bool operator==(const InventoryCall&, const InventoryCall&) = default;
};

// GoogleTest finds this by its name and argument and uses it in failure messages, e.g. "Add(3, 5,
// shop)" instead of raw bytes.
inline void PrintTo(const InventoryCall& call, std::ostream* out) {
    *out << call.operation << "(" << call.id << ", " << call.amount << ", " << call.source << ")";
}

class FakeInventory : public Tundralis::ModelBase, public Tundralis::IInventory {
public:
    std::map<int, int> amounts;
    std::vector<InventoryCall> calls;

    void Add(Tundralis::ItemId id, int amount, const std::string& source) override {
        calls.push_back({"Add", static_cast<int>(id), amount, source});
        amounts[static_cast<int>(id)] += amount;
    }
    void Remove(const Tundralis::ItemTypeAmountPair& data, const std::string& source) override {
        calls.push_back({"Remove", static_cast<int>(data.Id()), data.Amount(), source});
        // There is no lower limit: removing 3 from an item never added stores -3, and GetAmount
        // returns that. Taking too much thus shows up in the amount as well as in calls.
        amounts[static_cast<int>(data.Id())] -= data.Amount();
    }
    int GetAmount(Tundralis::ItemId id) const override {
        auto found = amounts.find(static_cast<int>(id));
        return found != amounts.end() ? found->second : 0;
    }
};

struct FocusCall {
    bool ignoreModifyingZone;
    bool disableActiveRendererModifiers;
    // A copy of the list that was passed in, so the record stays readable after the caller's list
    // is gone. The objects themselves are not copied.
    std::vector<ICameraFocusable*> objects;
    bool shouldHideOverlay;
};

class FakeCamera : public Tundralis::ModelBase, public Tundralis::Gameplay::ITaskTargetCamera {
public:
    std::vector<FocusCall> calls;
    void FocusObjectOnTaskTarget(bool ignoreModifyingZone, bool disableActiveRendererModifiers,
                                 const std::vector<ICameraFocusable*>& objectsToFocus, bool shouldHideOverlay) override {
        calls.push_back({ignoreModifyingZone, disableActiveRendererModifiers, objectsToFocus, shouldHideOverlay});
    }
};

class FakeUi : public Tundralis::ModelBase, public Tundralis::IOverlayState {
public:
    bool overlay = false;
    bool IsAnyOverlayOpened() const override { return overlay; }
};

class FakeExpeditions : public Tundralis::ModelBase, public Tundralis::Gameplay::Expeditions::IExpeditionSegmentsProgress {
public:
    std::vector<std::pair<std::string, std::string>> done;  // (expedition, segment) GUID texts
    bool IsExpeditionSegmentCompleted(const Brask::Guid& expeditionId, const Brask::Guid& segmentId) const override {
        // Both texts are parsed and compared as GUID values, and the expedition and the segment
        // must match in the same entry. A segment finished in another expedition does not count.
        for (const auto& [expedition, segment] : done)
            if (Brask::Guid::Parse(expedition) == expeditionId && Brask::Guid::Parse(segment) == segmentId) return true;
        return false;
    }
};

// Models registered by their own class, as a game state registers them.
class FakeModels : public Tundralis::IModelsHolder {
public:
    // Arguments go to the model's constructor, for models built over services.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto model = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *model;
        // Stored under the exact class T. The model lives on the heap behind its pointer, so the
        // returned reference stays valid when later additions make the list grow.
        _models.push_back({typeid(T), std::move(model)});
        return ref;
    }

    Tundralis::IModel* GetModelByType(std::type_index type, bool) override {
        // Only the class used in Add matches, not its bases or interfaces: a FakeInventory is
        // found as FakeInventory. If a class was added twice, the first one is returned.
        for (auto& [registered, model] : _models)
            if (registered == type) return model.get();
        return nullptr;
    }
    bool HasModelOfType(std::type_index type) const override {
        for (const auto& entry : _models)
            if (entry.first == type) return true;
        return false;
    }
    // Gives the models in the order they were added, as plain pointers still owned by this holder.
    std::vector<Tundralis::IModel*> EnumerateModels() const override {
        std::vector<Tundralis::IModel*> models;
        for (const auto& entry : _models) models.push_back(entry.second.get());
        return models;
    }
    float GetProgress() const override { return 1.0f; }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<Tundralis::IModel>>> _models;
};

// ---- content ---------------------------------------------------------------

// Writes task assets into a test content folder and loads them through the
// catalogue, as the game reads them.
class TasksContent {
public:
    TasksContent() { RegisterTestTypes(); }
    ~TasksContent() {
        // Runs before the members are destroyed, so the catalogue and the host are still there
        // when the assets are let go.
        for (auto& handle : _handles) handle.Release();
    }

    // A TestTaskSettings asset at "Tasks/<name>"; `fields` are extra members
    // of its "fields" object, e.g. R"("_canExpire": true)".
    void AddTask(const std::string& name, const std::string& guid, const std::string& fields = "",
                 const std::string& type = "Tests.Tasks.TestTaskSettings") {
        AddAsset("Tasks/" + name, type,
                 "{\"_id\": \"" + guid + "\"" + (fields.empty() ? "" : ", " + fields) + "}");
    }

    // A TasksSettingsSequence at "Lists/<name>" over task names.
    void AddList(const std::string& name, const std::vector<std::string>& tasks) {
        std::string items;
        // Names become addresses with a comma before each one but the first: A and B give
        // "Tasks/A", "Tasks/B". No names give an empty sequence.
        for (const auto& task : tasks) items += (items.empty() ? "\"" : ", \"") + std::string("Tasks/") + task + "\"";
        AddAsset("Lists/" + name, "Tundralis.Gameplay.Tasks.TasksSettingsSequence",
                 "{\"_taskSequence\": [" + items + "]}");
    }

    void AddAsset(const std::string& address, const std::string& type, const std::string& fields) {
        const std::string file = "settings/" + address + ".json";
        // The file is written straight away, while its index entry is only collected in memory.
        // Texts go into the JSON without escaping, so quotes or backslashes in a name would break
        // it.
        host.WriteContent(file, "{\"$type\": \"" + type + "\", \"fields\": " + fields + "}");
        _entries += (_entries.empty() ? "" : ",\n") + std::string("{\"address\": \"") + address + "\", \"type\": \"" +
                    type + "\", \"file\": \"" + file + "\"}";
    }

    // Loads an asset; null when the catalogue refused it.
    template <typename T>
    T* Load(const std::string& address) {
        // The index is written once, with the entries collected so far. An asset added after this
        // has a file but no entry, so it has to be added before the first Load.
        if (!_written) {
            host.WriteContent("catalogue.json", "{\"entries\": [" + _entries + "]}");
            _written = true;
        }
        Engine::AssetHandle handle = catalogue.LoadAsset(address);
        T* asset = handle.ResultAs<T>();
        // The handle is kept even when the result is null, and it holds a loaded asset until this
        // object is destroyed, so the returned pointer must not outlive it.
        _handles.push_back(std::move(handle));
        return asset;
    }

    const TaskSettings* Task(const std::string& name) { return Load<TaskSettings>("Tasks/" + name); }

    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};

private:
    std::string _entries;
    bool _written = false;
    std::vector<Engine::AssetHandle> _handles;
};

// The GUID texts of settings or tasks, for readable comparisons.
inline std::vector<std::string> Guids(const std::vector<const TaskSettings*>& settings) {
    std::vector<std::string> guids;
    // A null entry becomes a visible marker, so positions in the list stay aligned and the
    // comparison shows where the gap is.
    for (const auto* entry : settings) guids.push_back(entry ? entry->Guid() : "<null>");
    return guids;
}

inline std::vector<std::string> Guids(const TasksSequence& sequence) {
    std::vector<std::string> guids;
    // Uses the id each task reports, so this list can be compared directly with the one made from
    // the settings.
    for (const auto& task : sequence.Tasks()) guids.push_back(task->GetTaskId());
    return guids;
}

inline TestTask& AsTest(Task* task) {
    EXPECT_NE(task, nullptr);
    // A task of another class throws std::bad_cast, which ends the test at this point instead of
    // letting it read counters that are not there.
    return dynamic_cast<TestTask&>(*task);
}

}  // namespace TasksTests
