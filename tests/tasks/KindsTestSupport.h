/*
 * Builds the surroundings in which task kinds are tested: in-memory models and scene components
 * driven by public fields, and a fixture that loads settings and an inventory from JSON content. A
 * test queues assets, calls Load or lets Make call it, fills in recipes or upgrade levels on the
 * loaded objects, then makes tasks that receive the shared models holder. Content is written once,
 * by the first Load, so assets have to be queued before it. Tasks and loaded assets belong to the
 * fixture, and its destructor takes the tasks down before it releases the assets.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftSettings.h"
#include "crafting/ICraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/IItemCraftSettings.h"
#include "crafting/IRadioSettings.h"
#include "crafting/IRadioSpot.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/IHeldToolsSource.h"
#include "crafting/views/IScavengeActivity.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "sdk/notifications/IUpgradableObject.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IUpgradableRequirementsDataProvider.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/core/DefaultTaskDataRelatedProvider.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"
#include "tasks/kinds/IDestructibleObject.h"
#include "tasks/kinds/IDestructibleObjectGroup.h"
#include "tasks/kinds/IPointOfInterest.h"
#include "tasks/kinds/IShaderConstantBlink.h"
#include "tasks/kinds/IUpgradableObjectUpgradeSettings.h"
#include "tasks/requirements/ITaskWithRequirements.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/tasks/TasksTestSupport.h"

namespace KindsTests {

using namespace Tundralis::Gameplay::Tasks;
using Tundralis::ItemId;
using Tundralis::SceneObjectsRegistry;
using Tundralis::TaskObjectId;
using Tundralis::Gameplay::ICameraFocusable;

// ---- settings assets of other subsystems ----------------------------------

class FakeRecipe : public Tundralis::IItemCraftSettings {
public:
    Tundralis::ItemId product{};
    Tundralis::WorkshopId workshop = Tundralis::WorkshopId::None;
    std::vector<Tundralis::ItemCraftRequirement> items;
    bool bigCrafter = false;

    Tundralis::ItemId Product() const override { return product; }
    Tundralis::WorkshopId Workshop() const override { return workshop; }
    const std::vector<Tundralis::ItemCraftRequirement>& Items() const override { return items; }
    bool IsBigCrafterCraft() const override { return bigCrafter; }
};

// Recipes the test adds after loading.
class FakeCraftSettings : public Engine::ScriptableObject, public Tundralis::ICraftSettings {
public:
    ENGINE_CLASS(FakeCraftSettings, ScriptableObject)
    std::map<ItemId, FakeRecipe> recipes;

    // Adding the same product again replaces its ingredients in place, but leaves the workshop and
    // bigCrafter values the test may have set on that recipe.
    void Add(ItemId product, std::vector<Tundralis::ItemCraftRequirement> ingredients) {
        FakeRecipe& recipe = recipes[product];
        recipe.product = product;
        recipe.items = std::move(ingredients);
    }
    // The result points into the map. Map nodes do not move, so it stays valid while more recipes
    // are added, and a later Add for the same item changes the recipe behind it. The flag is
    // ignored.
    const Tundralis::IItemCraftSettings* Get(ItemId item, bool) const override {
        auto found = recipes.find(item);
        return found != recipes.end() ? &found->second : nullptr;
    }
};

// Upgrade tables the test fills after loading: (object, level) -> items.
class FakeUpgradeTable : public Engine::ScriptableObject, public Tundralis::IUpgradableObjectUpgradeSettings {
public:
    ENGINE_CLASS(FakeUpgradeTable, ScriptableObject)
    std::map<std::pair<Tundralis::UpgradableObjectId, int>, std::vector<Tundralis::ItemTypeAmountPair>> levels;

    const std::vector<Tundralis::ItemTypeAmountPair>* GetUpgradeSettingsForLevel(Tundralis::UpgradableObjectId id,
                                                                                int level) const override {
        // The level must match exactly; there is no falling back to a lower one. A level stored
        // with an empty list returns a pointer to that list, which differs from the null of a
        // level that was never stored.
        auto found = levels.find({id, level});
        return found != levels.end() ? &found->second : nullptr;
    }
};

class FakeRadioSettings : public Engine::ScriptableObject, public Tundralis::IRadioSettings {
public:
    ENGINE_CLASS(FakeRadioSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override { _guid = fields.String("RadioSpotGuid"); }
    const std::string& RadioSpotGuid() const override { return _guid; }

private:
    // Filled by ReadFields when the catalogue loads the asset; Load writes the fixture's RadioGuid
    // into that field.
    std::string _guid;
};

// ---- models of other subsystems ---------------------------------------------

class FakeFlyingResources : public Tundralis::ModelBase, public Tundralis::IFlyingResources {
public:
    std::map<ItemId, int> pending;
    // The event carries the change, not the new total: going from 3 to 5 raises 2, and going back
    // to 0 raises -5. The difference is taken before the map is written and the event is raised
    // after, so a handler that reads GetPendingResources already gets the new amount. Setting the
    // same amount again still raises, with 0.
    void SetPending(ItemId id, int amount) {
        const int delta = amount - pending[id];
        pending[id] = amount;
        changed.Raise(id, delta);
    }
    int GetPendingResources(ItemId id) const override {
        auto found = pending.find(id);
        return found != pending.end() ? found->second : 0;
    }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    // Goes through SetPending so that listeners hear of it: with 3 pending, scheduling 2 stores 5
    // and raises 2.
    void ScheduleFlight(ItemId id, int count) override { SetPending(id, pending[id] + count); }
    // Drops the amounts without raising the event, so listeners learn of it only by asking again.
    void ForceFinishFlight() override { pending.clear(); }
    Engine::Event<ItemId, int> changed;
};

class FakeScavengeActivity : public Tundralis::ModelBase, public Tundralis::IScavengeActivity {
public:
    bool active = false;
    bool IsScavengeActive() const override { return active; }
};

// Crafts in progress per item; an ingredient is missing by amount per unit
// times the count still to craft, less what is held.
class FakeCraftModel : public Tundralis::ModelBase, public Tundralis::ICraftModel {
public:
    std::map<ItemId, int> crafting;
    std::map<ItemId, int> held;
    int GetAmountCrafting(ItemId item) const override {
        auto found = crafting.find(item);
        return found != crafting.end() ? found->second : 0;
    }
    int GetAmountRemaining(const Tundralis::ItemCraftRequirement& ingredient, ItemId craftable, int amount,
                           bool) const override {
        auto found = held.find(ingredient.Id);
        const int have = found != held.end() ? found->second : 0;
        // With 2 per unit, 3 units wanted, 1 already being crafted and 1 ingredient held, 2 * (3 -
        // 1) - 1 leaves 3 missing. The clamp to 0 covers both a surplus in hand and more units in
        // progress than were asked for.
        return std::max(0, ingredient.Amount * (amount - GetAmountCrafting(craftable)) - have);
    }
    Tundralis::CrafterId GetCrafterId(Tundralis::WorkshopId) const override { return Tundralis::CrafterId::Unassigned; }
};

// One object answers both interfaces, so a test sets the level, the state and the applied items in
// one place. The fields are independent: raising level does not set maxLevelReached, and filling
// applied changes neither AreAllRequiredItemsApplied nor GetItemsRequirement, which return fixed
// values.
class FakeObjectData : public Tundralis::IUpgradableObjectData, public Tundralis::IUpgradableRequirementsDataProvider {
public:
    int level = 0;
    Tundralis::UpgradableObjectState state = Tundralis::UpgradableObjectState::UpgradingNotStarted;
    bool maxLevelReached = false;
    std::map<ItemId, int> applied;
    int Level() const override { return level; }
    Tundralis::UpgradableObjectState State() const override { return state; }
    bool IsMaxLevelReached() const override { return maxLevelReached; }
    bool AreAllRequiredItemsApplied() const override { return false; }
    int GetItemsRequirement(ItemId) const override { return 0; }
    int GetAppliedItemsCount(ItemId id) const override {
        auto found = applied.find(id);
        return found != applied.end() ? found->second : 0;
    }
};

class FakeUpgradableObjectsModel : public Tundralis::ModelBase, public Tundralis::IUpgradableObjectsModel {
public:
    std::map<Tundralis::UpgradableObjectId, FakeObjectData> objects;
    // Asks that would log a missing object.
    int loggedLookups = 0;
    Tundralis::IUpgradableObjectData* GetUpgradableObject(Tundralis::UpgradableObjectId id,
                                                         bool nullExpected) override {
        // The flag affects only the count; a missing object gives null either way. A test can
        // therefore check that code which expects a missing object says so, by finding
        // loggedLookups still at 0.
        if (!nullExpected && objects.find(id) == objects.end()) ++loggedLookups;
        auto found = objects.find(id);
        return found != objects.end() ? &found->second : nullptr;
    }
    Engine::Event<Tundralis::UpgradableObjectId, Tundralis::UpgradableObjectState>& UpgradableObjectStateChanged()
        override {
        return stateChanged;
    }
    // Writing to an object's state field raises nothing. A test that wants listeners to react sets
    // the field first and then raises this event itself.
    Engine::Event<Tundralis::UpgradableObjectId, Tundralis::UpgradableObjectState> stateChanged;
};

// The tools the player holds, by type, as the catalogue has them.
class FakeHeldTools : public Tundralis::ModelBase, public Tundralis::Gameplay::IHeldToolsSource {
public:
    // Has to be set from the loaded catalogue before a held tool can be found; while it is null,
    // each type answers null even if levels has an entry for it.
    const Tundralis::ItemsSettings* items = nullptr;
    std::map<Tundralis::GatheringToolType, int> levels;
    // Absence from levels means the tool is not held. For a held one, the stored level picks the
    // settings out of the real catalogue, so the level has to exist there for the chosen type.
    const Tundralis::GatheringToolItemSettings* HeldToolSettings(Tundralis::GatheringToolType type) const override {
        auto found = levels.find(type);
        return found != levels.end() && items != nullptr ? items->GetGatheringToolForLevel(type, found->second)
                                                         : nullptr;
    }
    Engine::Event<Tundralis::Gameplay::IGatheringTool*>& AnyToolChangedEvent() override { return changed; }
    Engine::Event<Tundralis::Gameplay::IGatheringTool*> changed;
};

// The story session as the view models see it: the task change event only.
class FakeSessionTasks : public Tundralis::ModelBase, public Tundralis::IGameplaySessionTasks {
public:
    Task* current = nullptr;
    std::vector<const TaskSettings*> settings;
    Task* CurrentTask() const override { return current; }
    const std::vector<const TaskSettings*>& CurrentTaskSettings() const override { return settings; }
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    // The current task is switched before the event is raised, so a handler that calls CurrentTask
    // gets the new one and finds the old one only in the first argument. Either side may be null,
    // and passing the task that is already current raises too.
    void Change(Task* next) {
        Task* previous = current;
        current = next;
        changed.Raise(previous, next);
    }
    Engine::Event<Task*, Task*> changed;
};

// ---- scene objects -------------------------------------------------------------

class FakeUpgradableObject : public Engine::Component, public Tundralis::IUpgradableObject {
public:
    // Starts as None, so a test that looks the object up by id has to assign one that also has an
    // entry in FakeUpgradableObjectsModel.
    Tundralis::UpgradableObjectId id = Tundralis::UpgradableObjectId::None;
    Tundralis::UpgradableObjectId Id() const override { return id; }
};

class FakePoint : public Engine::Component, public Tundralis::Gameplay::IPointOfInterest {
public:
    // A new point is unvisited and open to inspection, the state in which a visit is still to be
    // made.
    bool visited = false;
    bool inspectable = true;
    bool WasVisited() const override { return visited; }
    bool CanBeInspected() const override { return inspectable; }
};

class FakeDestructible : public Engine::Component, public Tundralis::IDestructibleObject {
public:
    bool alive = true;
    Tundralis::TaskObjectId id = Tundralis::TaskObjectId::None;
    bool IsAlive() const override { return alive; }
    Tundralis::TaskObjectId GetTaskObjectId() const override { return id; }
};

// The first two members count calls made on the group; the others are answers the test chooses.
// They are not tied together: cleared reaching total does not set completed, and changing cleared
// does not raise childDestroyed, so a test sets the values and then raises the event.
class FakeGroup : public Engine::Component, public Tundralis::IDestructibleObjectGroup {
public:
    int activated = 0;
    int blinks = 0;
    int cleared = 0;
    int total = 0;
    bool completed = false;
    Engine::Event<> childDestroyed;
    void TaskActivated() override { ++activated; }
    void AddConstantBlink() override { ++blinks; }
    int GetClearedDestructibleCount() const override { return cleared; }
    int GetTotalDestructibleCount() const override { return total; }
    bool IsCompleted() const override { return completed; }
    Engine::Event<>& OnChildDestroyed() override { return childDestroyed; }
};

class FakeRadioSpot : public Engine::Component, public Tundralis::IRadioSpot {};

// A camera-focusable object of no particular kind.
class FakeFocusable : public Engine::Component, public ICameraFocusable {};

// Stands for the effect component that blinks an object.
class FakeBlink : public Engine::Component, public Tundralis::Gameplay::IShaderConstantBlink {
public:
    ENGINE_CLASS(FakeBlink, Component)
};

// The names given here are the ones the written assets use as their type, so a changed name has to
// be changed in craftType and in Load as well. The fixture's constructor calls this, so it runs
// again for each test.
inline void RegisterKindsTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::RegisterItemsTypes(types);
    Tundralis::RegisterSettingsTypes(types);
    Tundralis::RegisterCraftingTypes(types);
    // Registers the task types of the game as well, which is why they are not registered
    // separately here.
    TasksTests::RegisterTestTypes();
    types.Register<FakeCraftSettings>("KindsTests.CraftSettings");
    types.Register<FakeRadioSettings>("KindsTests.RadioSettings");
    types.Register<FakeUpgradeTable>("KindsTests.UpgradeTable");
    // Registered under the name constant of the interface rather than a test name, so that
    // creating a component by that name yields a FakeBlink.
    types.Register<FakeBlink>(Tundralis::Gameplay::IShaderConstantBlink::ComponentTypeName);
}

// A fresh save, the item catalogue and the local settings loaded from test
// content, the inventory loaded over them, and an empty scene registry whose
// messages the test reads.
class KindsFixture : public SpineTests::SpineFixture {
protected:
    // Money has no icon field, unlike the other four entries. A test that needs different items
    // replaces catalogueJson before Load.
    static constexpr const char* Catalogue = R"({
        "_resources": [
            {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
            {"_id": "Plywood", "_namePlural": "Plywood", "_icon": "Sprites/Plywood"},
            {"_id": "Nail", "_namePlural": "Nails", "_icon": "Sprites/Nail"},
            {"_id": "Money", "_namePlural": "Money"}]
    })";

    // The registry is static and outlives a single test, so it is emptied before use. The listener
    // is set last, which keeps anything reported while clearing out of messages.
    KindsFixture() {
        Tundralis::ItemIdHelper::ResetCachedIds();
        RegisterKindsTestTypes();
        ReadySaving();
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        SceneObjectsRegistry::SetMessageListener([this](const std::string& message) { messages.push_back(message); });
    }
    ~KindsFixture() override {
        // Each task is disposed before the first one is destroyed, and all this happens while the
        // models holder and the assets they were built with still exist.
        for (auto& task : _tasks) task->Dispose();
        _tasks.clear();
        // The listener captures this fixture, so it is removed before the registry is cleared;
        // otherwise a later message would reach a destroyed object.
        SceneObjectsRegistry::SetMessageListener(nullptr);
        SceneObjectsRegistry::Clear();
        // Released only after the tasks are gone, since each task was given a pointer to the
        // settings inside its asset.
        for (auto& handle : _handles) handle.Release();
        Tundralis::ItemIdHelper::ResetCachedIds();
    }

    // A settings asset at the address, read when Load runs.
    void AddAsset(const std::string& address, const std::string& type, const std::string& fields) {
        // Only queued here. An asset added after the first successful Load never reaches the
        // content folder, because Load then returns at once.
        _assets.push_back({address, type, fields});
    }
    // A task asset of one of the game's kinds, e.g. Task("Collect", "CollectItemsTaskSettings", ...).
    void AddTask(const std::string& name, const std::string& kind, const std::string& fields, int guid = 1) {
        // With the name "Collect", no fields and guid 3, the address is "Tasks/Collect" and the
        // only member is an _id ending in 03. Tasks that leave guid at its default share one id,
        // so a test that looks tasks up by GUID numbers them itself.
        AddAsset("Tasks/" + name, "Tundralis.Gameplay.Tasks." + kind,
                 R"({"_id": ")" + TasksTests::GuidText(guid) + "\"" + (fields.empty() ? "" : ", " + fields) + "}");
    }

    // Writes the content, loads the local settings (with the extra members of
    // its fields) and the inventory.
    void Load(const std::string& extraLocalFields = "") {
        // The inventory pointer doubles as the loaded flag. Since Make calls Load without
        // arguments, a test that needs extra local fields must call Load with them before its
        // first Make.
        if (inventory != nullptr) return;
        AddAsset("Settings/Items", "Tundralis.ItemsSettings", catalogueJson);
        AddAsset("Settings/Craft", craftType, craftFields);
        AddAsset("Settings/Radio", "KindsTests.RadioSettings", R"({"RadioSpotGuid": ")" + RadioGuid + "\"}");
        // The collection refers to the other assets by address, so these texts have to match the
        // addresses queued just above. The extra members come without a leading comma, which is
        // put in here only when there are some.
        AddAsset("Settings/Local", "Tundralis.LocalSettingsCollection",
                 R"({"Items": "Settings/Items", "Craft": "Settings/Craft", "RadioSettings": "Settings/Radio")" +
                     (extraLocalFields.empty() ? "" : ", " + extraLocalFields) + "}");
        // Comes after the last AddAsset and before the first LoadAsset, as the catalogue can only
        // find what has been written.
        SettingsTests::WriteSettingsContent(host, _assets);
        Engine::AssetHandle local = catalogue.LoadAsset("Settings/Local");
        auto* collection = local.ResultAs<Tundralis::LocalSettingsCollection>();
        // Keeping the handle holds the asset loaded for the rest of the test; collection and the
        // pointers taken from it below depend on that.
        _handles.push_back(std::move(local));
        // On failure this prints the last log entry, which may tell why the asset was refused. The
        // assertion leaves Load only, not the test that called it.
        ASSERT_NE(collection, nullptr) << (host.GetLog().Entries().empty() ? "" : host.GetLog().Entries().back().message);
        // The same recipe asset is asked for as both classes. Its real class is the one named by
        // craftType, so a test uses the pointer that fits the craftType it chose.
        craft = collection->Craft<FakeCraftSettings>();
        craftSettings = collection->Craft<Tundralis::CraftSettings>();
        settings = &models.Add<Tundralis::SettingsModel>(*collection);
        const auto* items = collection->Items<Tundralis::ItemsSettings>();
        // Both forms read the same item catalogue; the flag decides only whether the parts made by
        // the factory are passed in. It has to be set before the first Load.
        inventory = withEquipment ? &models.Add<Tundralis::InventoryModel>(
                                        items, nullptr, Tundralis::MakeInventoryModelParts(items, nullptr, nullptr))
                                  : &models.Add<Tundralis::InventoryModel>(items, nullptr);
        inventory->LoadSync();
    }

    // The task of the asset, with the story sequence's provider; not started.
    template <typename T>
    T& Make(const std::string& name, int index = 0) {
        // Lets a test skip Load when the default content is enough; the queued task assets are
        // written at this point.
        Load();
        Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/" + name);
        const auto* asset = handle.ResultAs<TaskSettings>();
        _handles.push_back(std::move(handle));
        EXPECT_NE(asset, nullptr);
        // The class T is chosen by the caller and not taken from the asset, so it has to be the
        // task kind that goes with the asset's settings. The index is passed on as it is.
        auto task = std::make_unique<T>(index, &models, asset, std::make_unique<DefaultTaskDataRelatedProvider>());
        T& ref = *task;
        // The fixture owns the task and the caller gets a reference, valid until teardown. Moving
        // the owning pointer into the list does not move the task itself.
        _tasks.push_back(std::move(task));
        return ref;
    }

    template <typename T>
    T* Spawn(const std::string& name) {
        // Each call creates a new game object to carry the component, even for a name used before.
        // The fixture keeps no record of it, so the caller holds on to the pointer.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Written into the radio settings by Load and readable by tests, so a scene object can be
    // given the same text without repeating it.
    static inline const std::string RadioGuid = "7a6b5c4d-0000-0000-0000-00000000aa01";

    // What Load writes: the item catalogue and the recipe book (the test's own
    // recipes by default; "Tundralis.CraftSettings" reads real recipe fields).
    std::string catalogueJson = Catalogue;
    // Type and fields belong together: the default type is filled through craft after loading and
    // needs no fields.
    std::string craftType = "KindsTests.CraftSettings";
    std::string craftFields = "{}";
    // The inventory with its real equipment and global stats managers.
    bool withEquipment = false;

    // Built from the host of the base class, which exists before these members. It is declared
    // before the models, so it is destroyed after them.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    TasksTests::FakeModels models;
    Tundralis::SettingsModel* settings = nullptr;
    Tundralis::InventoryModel* inventory = nullptr;
    FakeCraftSettings* craft = nullptr;
    Tundralis::CraftSettings* craftSettings = nullptr;
    std::vector<std::string> messages;

private:
    std::vector<SettingsTests::TestAsset> _assets;
    std::vector<Engine::AssetHandle> _handles;
    std::vector<std::unique_ptr<Task>> _tasks;
};

// (item, required amount) of each line, in list order.
template <typename Line>
std::vector<std::pair<ItemId, int>> RequiredLines(const ITaskWithRequirements& task) {
    std::vector<std::pair<ItemId, int>> lines;
    for (const auto& entry : *task.TaskRequirements()) {
        // The cast is to a reference, so a line of another class throws std::bad_cast instead of
        // being skipped. A list that needs 5 Wood and then 2 Nail gives {{Wood, 5}, {Nail, 2}}.
        // The task must already have its requirement list, as the pointer is followed unchecked.
        const auto& line = dynamic_cast<const Line&>(*entry);
        lines.emplace_back(line.ResourceId(), line.RequiredAmount());
    }
    return lines;
}

// Every line of the list is marked met (an empty list too).
inline bool AllLinesMet(const ITaskWithRequirements& task) {
    // Reads the completed flag of each line and not the task's own IsCompleted, so a test can
    // compare the two. It stops at the first line that is not met.
    for (const auto& line : *task.TaskRequirements())
        if (!line->IsCompleted().Value()) return false;
    return true;
}

// Counts the raises of an event while it lives.
class RaiseCounter {
public:
    // The callback keeps the address of this counter, so the counter has to stay where it was
    // made. The count is declared before the subscription and is therefore ready before a raise
    // can arrive.
    explicit RaiseCounter(Engine::Event<>& event) : _subscription(event, [this] { ++count; }) {}
    int count = 0;

private:
    Engine::Subscription _subscription;
};

}  // namespace KindsTests
