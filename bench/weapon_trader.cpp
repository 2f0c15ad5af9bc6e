// The weapon trader's rows: 30 offers of 5 required items each (the window's
// rebuild makes them anew on every inventory change), the same 30 rows
// following 100 inventory changes through their required-item cells, and 30
// rows running with their progress and time left moved every frame (the
// frame allocates nothing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/RegisterCraftingTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/RegisterItemsTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "spine/time/TimeModel.h"
#include "upgrades/weapontrader/WeaponTraderContext.h"
#include "upgrades/weapontrader/WeaponTraderWindowItemViewModel.h"

namespace {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr int Rows = 30;
constexpr int Requirements = 5;
// Used in the items document, in the recipes and, through TryParseItemId, in the inventory, so
// each has to be a name the item ids know.
constexpr const char* Resources[Requirements] = {"Wood", "Metal", "Fiber", "Rubber", "Nail"};
// Fewer guns than rows, so they repeat: row 7 sells Guns[7 % 5], the third one.
constexpr const char* Guns[] = {"Handgun_block", "Handgun_tactical", "Handgun_Revolver", "Shotgun_classic", "Rifle_A15custom"};

// Creates the parent folders first, as a file stream does not. The stream is a temporary and is
// closed on return, so the file can be read at once.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The gun shop's workshops 600 and up that the workshop vocabulary has.
std::vector<int> GunShopWorkshops() {
    std::vector<int> ids;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        const int id = static_cast<int>(member.value);
        // Stops collecting at Rows. If the range holds fewer workshops the list comes out shorter,
        // and Ready() then refuses to run the benchmarks.
        if (id >= 600 && id < 700 && static_cast<int>(ids.size()) < Rows) ids.push_back(id);
    }
    return ids;
}

std::string ItemsDocument() {
    // A comma is put in front of each entry except the first, told by the string still being
    // empty. This leaves no trailing comma, which JSON would not allow.
    std::string resources;
    for (const char* name : Resources)
        resources += (resources.empty() ? "" : ",") + std::string(R"({"_id": ")") + name + R"("})";
    std::string guns;
    for (const char* name : Guns)
        guns += (guns.empty() ? "" : ",") + std::string(R"({"_id": ")") + name +
                R"(", "_category": "Equipment", "_equipmentSlot": "Gun", "_startingLevel": 1, "_startingWeaponPower": 10})";
    return R"({"$type": "Tundralis.ItemsSettings", "fields": {"_resources": [)" + resources + R"(], "_guns": [)" + guns + "]}}";
}

// Makes one recipe for each workshop, all with the same five requirements of 10 to 14 pieces. The
// shop puts only 5 of each in the inventory, so no requirement is met at the start.
std::string CraftDocument(const std::vector<int>& workshops) {
    std::string requirements;
    for (int i = 0; i < Requirements; ++i)
        requirements += (requirements.empty() ? "" : ",") + std::string(R"({"_id": ")") + Resources[i] + R"(", "_count": )" +
                        std::to_string(10 + i) + "}";
    std::string equipment;
    for (size_t i = 0; i < workshops.size(); ++i)
        equipment += (equipment.empty() ? "" : ",") +
                     std::string(R"({"$type": "Tundralis.DefaultEquipmentCraftSettings", "fields": {"_itemId": ")") +
                     Guns[i % std::size(Guns)] + R"(", "_workshopId": )" + std::to_string(workshops[i]) +
                     R"(, "_duration": 3600, "_requirements": {"_items": [)" + requirements + "]}}}";
    return R"({"$type": "Tundralis.CraftSettings", "fields": {"_equipment": [)" + equipment + "]}}";
}

// Builds a whole small content folder and loads it through the catalogue, so the rows work on
// settings that were really parsed. A failed load leaves a half-built shop, which is why callers
// ask Ready() before anything else.
struct Shop {
    Shop() : root(std::filesystem::temp_directory_path() / "tundralis-bench-weapon-trader") {
        Engine::Clock::Set(T0);
        // The documents name their types by string, so the types are registered before anything is
        // loaded.
        RegisterItemsTypes(Engine::TypeRegistry::Global());
        RegisterCraftingTypes(Engine::TypeRegistry::Global());
        workshops = GunShopWorkshops();
        Write(root / "settings/Items.json", ItemsDocument());
        Write(root / "settings/Craft.json", CraftDocument(workshops));
        // Ties the addresses used by LoadAsset below to the two files just written; the file paths
        // are relative to the root.
        Write(root / "catalogue.json", R"({"entries": [
            {"address": "Items", "type": "Tundralis.ItemsSettings", "file": "settings/Items.json"},
            {"address": "Craft", "type": "Tundralis.CraftSettings", "file": "settings/Craft.json"}]})");
        runtime = std::make_unique<Engine::Runtime>(root);
        catalogue = std::make_unique<Engine::AssetCatalogue>(*runtime);
        itemsHandle = catalogue->LoadAsset<ItemsSettings>("Items");
        craftHandle = catalogue->LoadAsset<CraftSettings>("Craft");
        items = itemsHandle.ResultAs<ItemsSettings>();
        recipes = craftHandle.ResultAs<CraftSettings>();
        // Leaves crafts null when either document failed to load, which is what Ready() tests. The
        // destructor copes with this, as resetting an empty pointer does nothing.
        if (items == nullptr || recipes == nullptr) return;
        inventory = std::make_unique<InventoryModel>(items, nullptr, MakeInventoryModelParts(items, nullptr, nullptr));
        // There is no save to read, so the data is marked as loaded by hand before the first items
        // are added.
        inventory->SaveableData().SetIsLoaded(true);
        for (const char* name : Resources) {
            ItemId id = ItemId::Undefined;
            // A name that does not parse is left out, so resourceIds holds only ids that can be
            // added to the inventory.
            if (TryParseItemId(name, id)) {
                resourceIds.push_back(id);
                inventory->Add(id, 5, Source);
            }
        }
        CraftModel::Collaborators c;
        c.itemsSettings = items;
        // The craft model takes the inventory by reference, so it is built after it and must be
        // destroyed before it.
        crafts = std::make_unique<CraftModel>(*recipes, *inventory, std::move(c));
        crafts->SaveableData().SetIsLoaded(true);
        // The context holds plain pointers into this shop, so the rows made with it must not
        // outlive the models.
        context.crafts = crafts.get();
        context.inventory = inventory.get();
        context.items = items;
        context.recipes = recipes;
        context.time = &time;
        context.views.items = items;
    }
    // Takes things down against the order of building: the rows, then the crafts, then the
    // inventory they refer to, then the catalogue and the runtime it was made from. The member
    // order alone would not give the same sequence for the catalogue and the models.
    ~Shop() {
        rows.clear();
        crafts.reset();
        inventory.reset();
        catalogue.reset();
        runtime.reset();
        std::filesystem::remove_all(root);
        Engine::Clock::UseDeviceClock();
    }
    bool Ready() const { return crafts != nullptr && workshops.size() == Rows; }
    void Build() {
        // Disposing is done explicitly because clearing the list only drops its shared pointers; a
        // row held elsewhere would live on.
        for (auto& row : rows) row->Dispose();
        // Clearing a vector keeps its capacity, so from the second rebuild on the list itself need
        // not grow and the cost is that of the rows.
        rows.clear();
        for (int workshop : workshops) {
            const auto id = static_cast<WorkshopId>(workshop);
            rows.push_back(std::make_shared<UI::WeaponTraderWindowItemViewModel>(
                context, nullptr, id, recipes->GetEquipmentItem(id), false, false, false, false, "BUY"));
        }
    }

    inline static const std::string Source = "Bench";
    std::filesystem::path root;
    std::vector<int> workshops;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
    Engine::AssetHandle itemsHandle;
    Engine::AssetHandle craftHandle;
    const ItemsSettings* items = nullptr;
    const CraftSettings* recipes = nullptr;
    std::unique_ptr<InventoryModel> inventory;
    std::unique_ptr<CraftModel> crafts;
    TimeModel time;
    UI::WeaponTraderContext context;
    std::vector<ItemId> resourceIds;
    std::vector<std::shared_ptr<UI::WeaponTraderWindowItemViewModel>> rows;
};

// One rebuild of the list: the old rows go, 30 new ones with their 150 cells come.
void BM_WeaponTraderRebuild30RowsOf5Requirements(benchmark::State& state) {
    Shop shop;
    if (!shop.Ready()) {
        state.SkipWithError("the shop's settings did not load");
        return;
    }
    // Each pass also disposes of the rows made by the one before, except the very first, which
    // starts with an empty list.
    for (auto _ : state) shop.Build();
    state.counters["rows"] = static_cast<double>(shop.rows.size());
    const size_t cells = shop.rows.empty() ? 0 : shop.rows.front()->RequiredItemsViewModels().size();
    state.counters["cells_per_row"] = static_cast<double>(cells);
    // When there are no rows, cells is 0 and the first test already holds, so front() is not
    // called on an empty list.
    if (cells != Requirements || shop.rows.front()->ResultingItemViewModel() == nullptr)
        state.SkipWithError("a row lacks its product or its required items");
}
BENCHMARK(BM_WeaponTraderRebuild30RowsOf5Requirements)->Unit(benchmark::kMicrosecond);

// 100 inventory changes of the rows' required items, followed by 30 rows' 150 cells.
void BM_WeaponTrader30RowsUnder100InventoryChanges(benchmark::State& state) {
    Shop shop;
    if (!shop.Ready()) {
        state.SkipWithError("the shop's settings did not load");
        return;
    }
    shop.Build();
    int change = 0;
    // With five resources, changes 0 and 5 add and take one of the first, 1 and 6 take and add one
    // of the second, and so on. Every ten changes bring the amounts back to 5, so they stay
    // between 4 and 6 and each step of 100 ends where it began.
    auto step = [&] {
        for (int i = 0; i < 100; ++i, ++change)
            shop.inventory->Add(shop.resourceIds[change % shop.resourceIds.size()], change % 2 == 0 ? 1 : -1, Shop::Source);
    };
    // 500 changes beforehand, so that growth on first use is over when measuring starts.
    for (int i = 0; i < 5; ++i) step();
    BenchAllocations::RunSteadyFrames(state, step, nullptr);
}
BENCHMARK(BM_WeaponTrader30RowsUnder100InventoryChanges)->Unit(benchmark::kMicrosecond);

// 30 running rows: each frame moves every row's progress, and the time left as
// the window does, its text changing once a second from texts made before.
void BM_WeaponTrader30RunningRowsFrame(benchmark::State& state) {
    Shop shop;
    if (!shop.Ready()) {
        state.SkipWithError("the shop's settings did not load");
        return;
    }
    shop.Build();
    // The state is set on the rows directly; no craft is started in the model, so the measured
    // work is the rows' own.
    for (auto& row : shop.rows) row->SetState(UI::TraderWindowItemState::InProgress);
    std::vector<std::string> texts;
    // All 60 texts, "59m 59s" down to "59m 0s", are made beforehand, so that the step only picks
    // one by reference and builds no string itself.
    for (int second = 0; second < 60; ++second) texts.push_back("59m " + std::to_string(59 - second) + "s");
    long long frame = 0;
    auto step = [&] {
        ++frame;
        // 324000 is 3600 seconds of 90 frames. The progress climbs to just under 1 and then starts
        // again at 0.
        const float progress = static_cast<float>(frame % 324000) / 324000.0f;
        // The index moves on every 90 frames and wraps after 60: frame 180 gives index 2, "59m
        // 57s".
        const std::string& left = texts[static_cast<size_t>((frame / 90) % 60)];
        for (auto& row : shop.rows) row->UpdateProgress(progress, left);
    };
    // Long enough to pass two text changes, at frames 90 and 180, so the first of them do not fall
    // into the measured part.
    for (int i = 0; i < 180; ++i) step();
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
}
BENCHMARK(BM_WeaponTrader30RunningRowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
