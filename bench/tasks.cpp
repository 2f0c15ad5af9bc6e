// A story task's item lines under an inventory storm: a collect task of 10
// craftable resources, each line with its two ingredient sub-lines (as during
// a scavenge), receives 100 inventory changes: listed items, ingredients and
// unrelated items in turn. Each change refreshes only the lines it concerns.
// Reported: the time per iteration is one storm (in microseconds), with the
// RequirementsUpdated raises per storm and the heap allocations per change
// (none once running).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/IScavengeActivity.h"
#include "items/ItemId.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/core/DefaultTaskDataRelatedProvider.h"
#include "tasks/kinds/CollectItemsTask.h"

namespace {

using namespace Tundralis;
using Gameplay::Tasks::CollectItemsTask;

// Builds a complete little game setup around one CollectItemsTask and measures how it reacts to
// inventory events. World writes JSON settings and a catalogue into a temporary folder through
// Content, loads them back through the asset catalogue, and creates the settings, inventory, craft
// and scavenge models that the task finds through Models. Storm then raises ItemChanged on the
// inventory for a prepared list of ids, and a subscription counts how often the task answers with
// RequirementsUpdated. The benchmark runs one storm as a warm-up, then reports the differences in
// its counters over the timed storms.
constexpr int Lines = 10;
constexpr int StormEvents = 100;

// Ten products of the resource catalogue, each made of two ingredients.
const ItemId Products[Lines] = {ItemId::Wood,  ItemId::Metal,   ItemId::Nail,  ItemId::Rope,    ItemId::Plywood,
                                ItemId::Fiber, ItemId::Plastic, ItemId::Bolts, ItemId::Leather, ItemId::Rubber};
// None of these is among the Products, and LubeOil is in neither list, so each storm event belongs
// to exactly one of the three groups.
const ItemId Ingredients[4] = {ItemId::Herb, ItemId::Wire, ItemId::Chip, ItemId::Gasket};

// Reports a scavenge as permanently active, the condition under which the task's lines carry
// ingredient sub-lines.
class ActiveScavenge : public ModelBase, public IScavengeActivity {
public:
    bool IsScavengeActive() const override { return true; }
};

// Owns the models and finds them by the exact type they were added as. ActiveScavenge is therefore
// not found under IScavengeActivity by GetModelByType; reaching it through that interface takes
// EnumerateModels.
class Models : public IModelsHolder {
public:
    // The returned reference stays valid when the list grows, because growth moves only the owning
    // pointers and not the models. Adding the same type twice keeps both, but lookups by type
    // return the first.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto model = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *model;
        _models.push_back({typeid(T), std::move(model)});
        return ref;
    }
    // The unnamed flag is ignored: a missing type gives null whatever the caller passes.
    IModel* GetModelByType(std::type_index type, bool) override {
        for (auto& entry : _models)
            if (entry.first == type) return entry.second.get();
        return nullptr;
    }
    bool HasModelOfType(std::type_index type) const override {
        for (const auto& entry : _models)
            if (entry.first == type) return true;
        return false;
    }
    // Builds a new vector on each call, so calling it costs an allocation once there are models.
    // The pointers are borrowed and last as long as this holder.
    std::vector<IModel*> EnumerateModels() const override {
        std::vector<IModel*> models;
        for (const auto& entry : _models) models.push_back(entry.second.get());
        return models;
    }
    float GetProgress() const override { return 1.0f; }

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<IModel>>> _models;
};

std::string Name(ItemId id) { return std::string(ItemIdName(id)); }

// Writes settings files and collects their catalogue entries. Add writes its file at once, but the
// entries reach the disk only in Write, which therefore comes after the last Add.
struct Content {
    explicit Content(const std::filesystem::path& root) : _root(root) {}
    // The strings go into the JSON unescaped, so fields must already be a valid JSON object, and
    // address and type must need no escaping.
    void Add(const std::string& address, const std::string& type, const std::string& fields) {
        const std::string file = "settings/" + address + ".json";
        // An address may contain slashes: "Settings/Items" becomes settings/Settings/Items.json,
        // whose parent folder has to exist before the stream can create the file.
        std::filesystem::create_directories((_root / file).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(_root / file) << R"({"$type": ")" + type + R"(", "fields": )" + fields + "}";
        if (!_entries.empty()) _entries += ",";
        _entries += R"({"address": ")" + address + R"(", "type": ")" + type + R"(", "file": ")" + file + "\"}";
    }
    void Write() { std::ofstream(_root / "catalogue.json") << "{\"entries\": [" + _entries + "]}"; }

private:
    std::filesystem::path _root;
    std::string _entries;
};

struct World {
    // Works in a fixed order: register types, write the content, load it, add the models, start
    // the task, subscribe, then prepare the storm. If either asset fails to load, it returns early
    // with task and inventory still null.
    World() {
        root = std::filesystem::temp_directory_path() / ("tundralis-bench-tasks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        auto& types = Engine::TypeRegistry::Global();
        RegisterItemsTypes(types);
        RegisterSettingsTypes(types);
        RegisterCraftingTypes(types);
        Gameplay::Tasks::RegisterTasksTypes(types);

        std::string resources;
        // The comma goes before every entry but the first. The ingredient loop can write it
        // unconditionally because the products have already filled the string.
        for (ItemId id : Products) resources += (resources.empty() ? "" : ",") + ("{\"_id\": \"" + Name(id) + "\"}");
        for (ItemId id : Ingredients) resources += ",{\"_id\": \"" + Name(id) + "\"}";
        std::string recipes;
        // One distinct workshop id per recipe, paired by position alone: Wood, at index 0, gets
        // MechanicCraft_Nails.
        const WorkshopId workshops[Lines] = {WorkshopId::MechanicCraft_Nails, WorkshopId::MechanicCraft_Bolts,
                                             WorkshopId::MechanicCraft_Lockpics, WorkshopId::GunShop_Handgun_block2,
                                             WorkshopId::GunShop_Handgun_block3, WorkshopId::GunShop_Handgun_block4,
                                             WorkshopId::GunShop_Handgun_block5, WorkshopId::GunShop_Handgun_block6,
                                             WorkshopId::GunShop_Handgun_block7, WorkshopId::GunShop_Handgun_block8};
        std::string lines;
        for (int i = 0; i < Lines; ++i) {
            if (i > 0) recipes += ",";
            recipes += "{\"_itemId\": \"" + Name(Products[i]) + "\", \"_workshopId\": \"" +
                       std::string(Brask::EnumName(workshops[i])) + "\", \"_requirements\": {\"_items\": [" +
                       "{\"_id\": \"" + Name(Ingredients[i % 4]) + "\", \"_count\": 2}, {\"_id\": \"" +
                       Name(Ingredients[(i + 1) % 4]) + "\", \"_count\": 3}]}}";
            lines += (i > 0 ? "," : "") + ("{\"_id\": \"" + Name(Products[i]) + "\", \"_amount\": 1000}");
        }
        Content content(root);
        content.Add("Settings/Items", "Tundralis.ItemsSettings", "{\"_resources\": [" + resources + "]}");
        content.Add("Settings/Craft", "Tundralis.CraftSettings", "{\"_items\": [" + recipes + "]}");
        // The two values are the addresses of the assets added just above; renaming one means
        // changing it here too.
        content.Add("Settings/Local", "Tundralis.LocalSettingsCollection",
                    R"({"Items": "Settings/Items", "Craft": "Settings/Craft"})");
        content.Add("Tasks/Collect", "Tundralis.Gameplay.Tasks.CollectItemsTaskSettings",
                    R"({"_id": "5d0c9a3e-7b41-4f2a-9e86-1c2b7a4d3e77", "_checkTotalAmountEverCollected": false, "_resources": [)" +
                        lines + "]}");
        content.Write();

        runtime = std::make_unique<Engine::Runtime>(root);
        catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        local = catalogue->LoadAsset("Settings/Local");
        auto* collection = local.ResultAs<LocalSettingsCollection>();
        taskAsset = catalogue->LoadAsset("Tasks/Collect");
        const auto* settings = taskAsset.ResultAs<Gameplay::Tasks::TaskSettings>();
        if (collection == nullptr || settings == nullptr) return;
        models.Add<SettingsModel>(*collection);
        const auto* items = collection->Items<ItemsSettings>();
        inventory = &models.Add<InventoryModel>(items, nullptr);
        // Takes the inventory by reference, so the inventory model has to be added first.
        models.Add<CraftModel>(*collection->Craft<CraftSettings>(), *inventory, CraftModel::Collaborators{});
        models.Add<ActiveScavenge>();
        task = std::make_unique<CollectItemsTask>(0, &models, settings,
                                                  std::make_unique<Gameplay::Tasks::DefaultTaskDataRelatedProvider>());
        task->Start();
        // Subscribed after Start, so updates raised while the task starts are not counted.
        updated = Engine::Subscription(task->RequirementsUpdated(), [this] { ++raises; });
        // Listed items, ingredients and items of no line, in turn.
        for (int i = 0; i < StormEvents; ++i) {
            // With 100 events the split is 34 products, 33 ingredients and 33 unrelated items. For
            // example, i = 3 gives Products[3], Rope, and i = 4 gives Ingredients[0], Herb.
            switch (i % 3) {
                case 0: storm.push_back(Products[i % Lines]); break;
                case 1: storm.push_back(Ingredients[i % 4]); break;
                default: storm.push_back(ItemId::LubeOil); break;
            }
        }
    }
    // The subscription goes first because its callback captures this World. The task is disposed
    // before it is deleted, and the check covers a World whose content did not load.
    ~World() {
        updated.Reset();
        if (task) task->Dispose();
        task.reset();
        local.Release();
        taskAsset.Release();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // Raises the event directly and calls no inventory method that adds or removes items. It uses
    // inventory unchecked, so it may be called only when task is set.
    void Storm() {
        for (ItemId id : storm) inventory->ItemChanged.Raise(id, 1, source);
    }

    // Members are destroyed in reverse order, which matters here: the task goes before the models
    // it points to, and the catalogue before the runtime it was built on.
    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
    Engine::AssetHandle local;
    Engine::AssetHandle taskAsset;
    Models models;
    InventoryModel* inventory = nullptr;
    std::unique_ptr<CollectItemsTask> task;
    Engine::Subscription updated;
    std::vector<ItemId> storm;
    const std::string source = "Bench";
    // Runs on from construction and includes the warm-up storm, so readers take a difference.
    long long raises = 0;
};

void BM_TenLineTaskUnderAnInventoryStorm(benchmark::State& state) {
    World world;
    if (!world.task) {
        state.SkipWithError("the bench content did not load");
        return;
    }
    int subLines = 0;
    for (const auto& line : *world.task->TaskRequirements()) subLines += static_cast<int>(line->SubRequirements().size());
    world.Storm();  // the kept lists reach their size
    long long storms = 0;
    const long long raisesBefore = world.raises;
    const long long allocationsBefore = BenchAllocations::count.load();
    for (auto _ : state) {
        world.Storm();
        ++storms;
    }
    const long long allocations = BenchAllocations::count.load() - allocationsBefore;
    state.counters["updates_raised_per_storm"] =
        storms > 0 ? static_cast<double>(world.raises - raisesBefore) / static_cast<double>(storms) : 0.0;
    // Divides by events, not storms: 5 allocations in one storm give 0.05. This figure is only
    // reported; a value above zero does not fail the benchmark.
    state.counters["allocations_per_event"] =
        storms > 0 ? static_cast<double>(allocations) / static_cast<double>(storms * StormEvents) : 0.0;
    state.counters["lines"] = static_cast<double>(world.task->TaskRequirements()->size());
    state.counters["sub_lines"] = subLines;
}
BENCHMARK(BM_TenLineTaskUnderAnInventoryStorm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
