// The equipment holder's save texts: building the texts of 500 records over
// 20 ids (no heap allocation once the shared builder has grown), and reading
// them all back into a fresh holder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"

namespace {

using Tundralis::ItemId;

// A multiple of the 20 ids, so Fill gives each id 25 records; BM_EquipmentReload checks the
// reloaded count against this same number.
constexpr int kRecords = 500;

// 18 outfits and 2 sniper rifles.
std::vector<ItemId> EquipmentIds() {
    std::vector<ItemId> ids;
    // Steps through the enum's integer values, both ends included, so the length of this list
    // depends on how ItemId numbers the enumerators between the two names.
    for (int id = static_cast<int>(ItemId::GamblerHat); id <= static_cast<int>(ItemId::PunkBackpack); ++id)
        ids.push_back(static_cast<ItemId>(id));
    ids.push_back(ItemId::Sniper_14);
    ids.push_back(ItemId::Sniper_42);
    return ids;
}

// A content folder with a catalogue of those ids.
std::filesystem::path WriteContent() {
    // The folder name is fixed, so each World writes the same two files again; opening them for
    // output replaces the old text.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-equipment";
    std::filesystem::create_directories(root / "settings");
    std::string outfits;
    std::string snipers;
    for (ItemId id : EquipmentIds()) {
        const std::string entry = R"({"_id": )" + std::to_string(static_cast<int>(id)) +
                                  R"(, "_category": "Equipment", "_equipmentSlot": "Outfit"})";
        // The reference picks the list once, so the comma test and the append both act on it. The
        // first entry of either list gets no comma.
        std::string& list = (id == ItemId::Sniper_14 || id == ItemId::Sniper_42) ? snipers : outfits;
        if (!list.empty()) list += ",";
        list += entry;
    }
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before the runtime or catalogue can read it.
    std::ofstream(root / "settings" / "Items.json")
        << R"({"$type": "Tundralis.ItemsSettings", "fields": {"_outfits": [)" << outfits << R"(], "_sniperRifles": [)"
        << snipers << "]}}";
    std::ofstream(root / "catalogue.json")
        << R"({"entries": [{"address": "Items", "type": "Tundralis.ItemsSettings", "file": "settings/Items.json"}]})";
    return root;
}

struct World {
    // WriteContent runs as the argument of the first member, so the files exist before the runtime
    // and catalogue are built. The item types are registered before LoadAsset asks for one of
    // them.
    World() : runtime(WriteContent().string()), catalogue(runtime) {
        Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
        handle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        items = handle.ResultAs<Tundralis::ItemsSettings>();
    }

    // A holder with 500 instances spread evenly over the 20 ids.
    void Fill(Tundralis::EquipmentHolder& holder) const {
        const std::vector<ItemId> ids = EquipmentIds();
        // Record 0 goes to the first id, record 19 to the last, record 20 to the first again. As
        // 20 is even, the alternating last argument is the same for all 25 records of an id: true
        // at even places in the list, false at odd ones.
        for (int i = 0; i < kRecords; ++i) holder.CreateNewEquipment(ids[static_cast<size_t>(i) % ids.size()], true, i % 2 == 0);
    }

    Engine::Runtime runtime;
    Engine::AssetCatalogue catalogue;
    // Declared after the runtime and catalogue, so it is destroyed before them.
    Engine::AssetHandle handle;
    // Points at the result of the handle above; null when the load gave no such settings, which
    // both benchmarks check before building a holder.
    const Tundralis::ItemsSettings* items = nullptr;
};

void BM_EquipmentSaveTexts(benchmark::State& state) {
    World world;
    if (world.items == nullptr) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    Tundralis::EquipmentHolder holder(world.items);
    world.Fill(holder);
    const std::vector<ItemId> ids = EquipmentIds();
    size_t length = 0;
    // The sum covers the 20 list texts only; the equipped text is not part of the "chars" counter.
    for (ItemId id : ids) length += holder.CreateItemListSaveString(id).size();  // grows the builder
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        for (ItemId id : ids) {
            const std::string& text = holder.CreateItemListSaveString(id);
            benchmark::DoNotOptimize(text.data());
        }
        benchmark::DoNotOptimize(holder.CreateEquippedSaveString().data());
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["records"] = kRecords;
    state.counters["chars"] = static_cast<double>(length);
    state.counters["allocs"] = static_cast<double>(allocations);
    // The count spans all iterations, so a single allocation in the whole run fails the benchmark.
    if (allocations != 0) state.SkipWithError("building the save texts allocated");
}
BENCHMARK(BM_EquipmentSaveTexts)->Unit(benchmark::kMicrosecond);

void BM_EquipmentReload(benchmark::State& state) {
    World world;
    if (world.items == nullptr) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    std::vector<std::string> texts;
    {
        // The source holder lives only in this block; the texts are kept as separate strings,
        // which outlive it.
        Tundralis::EquipmentHolder source(world.items);
        world.Fill(source);
        for (ItemId id : EquipmentIds()) texts.push_back(source.CreateItemListSaveString(id));
    }
    size_t loaded = 0;
    for (auto _ : state) {
        // A new holder each time, so no record of an earlier iteration is counted; its
        // construction and destruction are part of the measured time.
        Tundralis::EquipmentHolder holder(world.items);
        for (const std::string& text : texts) holder.LoadItemsFromString(text);
        loaded = holder.GetAllEquipment().size();
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["records"] = static_cast<double>(loaded);
    // The variable is overwritten on each pass, so this checks the last reload.
    if (loaded != static_cast<size_t>(kRecords)) state.SkipWithError("not every record read back");
}
BENCHMARK(BM_EquipmentReload)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
