// The inventory window open on its equipment tab over 300 pieces of
// equipment of 10 types and 60 resources, bound to the shipped views: the
// time of an equip (two pistols in turn) and of an amount change (one
// resource up and down), each with the list's redraw it causes, and heap
// allocations per steady-state frame while the window is open (must be zero).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/Host.h"
#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "bench/UiStage.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/inventory/InventoryWindow.h"
#include "hud/inventory/InventoryWindowViewModel.h"
#include "items/ItemId.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "items/views/ItemViewSettings.h"
#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "spine/models/IGameStatesController.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Tundralis::ItemId;

// Builds a complete inventory screen outside the game and measures it under three loads. World
// first writes a temporary content directory, mostly links to the shipped one with an enlarged
// item catalogue, then starts a stage on it, fills an inventory and shows the window. Each
// benchmark makes its own World, asks Ready whether the setup reached the expected size, and only
// then enters its timed loop. Setup and teardown stay outside the timing. The ids used to create
// equipment and the catalogue written to disk must agree, or pieces will be missing and Ready
// stops the run.
constexpr int EquipmentCount = 300;
constexpr int ResourceCount = 60;

// Starts from Undefined, so a text for which the parse sets nothing comes back as Undefined.
ItemId IdOf(const std::string& text) {
    ItemId id = ItemId::Undefined;
    Tundralis::TryParseItemId(text, id);
    return id;
}

// A missing or malformed file ends in an exception from the JSON parser, so the benchmark can't go
// on with an empty catalogue.
Json Shipped(const std::string& relative) {
    std::ifstream in(fs::path(TUNDRALIS_CONTENT_DIR) / relative);
    return Json::parse(in);
}

// A copy of a shipped catalogue entry under another id (and type and slot).
Json Like(const Json& entry, const char* id, const char* type = nullptr, const char* slot = nullptr) {
    // Works on a copy, so the entry passed in stays as it was. Fields not overwritten here, such
    // as names and category, keep the values of the original entry.
    Json copy = entry;
    copy["_id"] = id;
    copy["_icon"] = std::string("Sprites/Items/") + id;
    if (type != nullptr) copy["_equipmentType"] = type;
    if (slot != nullptr) copy["_equipmentSlot"] = slot;
    return copy;
}

// The ids the catalogue makes equipment of: two of each type but one.
const std::vector<ItemId>& EquipmentIds() {
    static const std::vector<ItemId> ids = {
        ItemId::Handgun_block, ItemId::Handgun_tactical,  // Pistol
        ItemId::Shotgun_classic,                           // Shotgun
        ItemId::Rifle_m, ItemId::Rifle_A15custom,          // Rifle
        ItemId::Sniper_14, ItemId::Sniper_42,              // Sniper
        ItemId::SkierOutfit, ItemId::HikerOutfit,          // Outfit
        ItemId::SkierBackpack, ItemId::HikerBackpack,      // Backpack
        ItemId::IceAxe, ItemId::HockeyStick,               // ToolSkin
        ItemId::CompanionDogSkin_BelgianMalinois,          // DogBreed
        ItemId::CompanionDog_WarmVest,                     // DogVest
        ItemId::ThermoSuit,                                // SpecialEquipment
    };
    return ids;
}

// The shipped catalogue with the equipment above and 60 resources.
Json ItemsCatalogue(std::vector<ItemId>& resources) {
    Json items = Shipped("settings/ItemsSettings.json");
    Json& f = items["fields"];
    // Copied by value, not by reference: the push_back calls below grow the same array, and
    // growing may move its elements.
    const Json gun = f["_guns"][0];
    f["_guns"].push_back(Like(gun, "Handgun_tactical"));
    f["_guns"].push_back(Like(gun, "Shotgun_classic", "Shotgun"));
    // New guns are appended, so index 1 is still the second shipped gun. The shipped list must
    // hold at least two.
    Json rifle = f["_guns"][1];
    f["_guns"].push_back(Like(rifle, "Rifle_A15custom"));
    f["_sniperRifles"].push_back(Like(f["_sniperRifles"][0], "Sniper_42"));
    const Json outfit = f["_outfits"][0];
    f["_outfits"].push_back(Like(outfit, "HikerOutfit"));
    f["_outfits"].push_back(Like(outfit, "SkierBackpack", "Backpack", "Backpack"));
    f["_outfits"].push_back(Like(outfit, "HikerBackpack", "Backpack", "Backpack"));
    f["_toolSkins"].push_back(Like(f["_toolSkins"][0], "HockeyStick"));
    f["_dogCosmeticsSettings"] = Json::array(
        {{{"_id", "CompanionDog_WarmVest"}, {"_category", "Equipment"}, {"_nameSingular", "Warm vest"},
          {"_namePlural", "Warm vests"}, {"_icon", "Sprites/Items/CompanionDog_WarmVest"},
          {"_equipmentType", "DogVest"}, {"_equipmentSlot", "DogVest"}}});
    // Resources: the shipped ones, then ids nothing else in the catalogue names.
    for (const Json& resource : f["_resources"]) resources.push_back(IdOf(resource["_id"].get<std::string>()));
    const Json resource = f["_resources"][0];
    for (const char* id : {"Poison", "Electronics", "Wire", "Chip", "EngineParts", "CogWheel", "Gasket", "Fabric",
                           "PropaneCylinder", "LockPick", "FoodCans", "MedicinePills", "Bolts", "Toolbox", "LubeOil",
                           "WaterFilter", "CannedFood", "Coffee", "Steak", "Soup", "CoffeeCup", "Seeds", "Fertilizer",
                           "Cucumbers", "Tomatoes", "Meat", "CuttingDisc", "WeaponParts", "Explosives", "C4",
                           "BatteryCell", "Ingredients", "Cure", "SniperBullet", "ChargedBattery", "CampGasCylinder",
                           "CampGasStove", "FuelStorageValve", "Fuse", "GarageDoorsMotor", "JunkyardFurnacePipe",
                           "SnowbikeRadiator", "RadioVacuumTube", "TrailerBaseSkis", "TrailerBodyConnector",
                           "SnowbikePlow", "TrailerSkis", "WireCutters", "BurnerHead", "AngleGrinder", "Searchlight",
                           "Binoculars", "KitchenStove"}) {
        // Fills up to the target and no further. The list has 53 names, so the shipped catalogue
        // must bring at least 7 resources to reach 60. With 20 shipped, for example, the first 40
        // names are used and the rest are ignored.
        if (resources.size() >= static_cast<std::size_t>(ResourceCount)) break;
        Json made = Like(resource, id);
        made["_nameSingular"] = id;
        made["_namePlural"] = id;
        f["_resources"].push_back(made);
        resources.push_back(IdOf(id));
    }
    return items;
}

// Owns everything a run needs, from the directory on disk to the open window. The initialiser list
// calls Prepare() as the argument for stage, so the content directory is complete before the stage
// is constructed on it.
struct World {
    World()
        : root(fs::temp_directory_path() / ("tundralis-bench-inventory-" + std::to_string(::getpid()))),
          stage(Prepare()),
          ui(stage.ui),
          catalogue(stage.catalogue) {
        // The handle is kept as a member because the settings model and the inventory are built
        // from objects inside this asset.
        localHandle = catalogue->LoadAsset("Settings/LocalSettingsCollection");
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        settings = std::make_unique<Tundralis::SettingsModel>(*local);
        const auto* items = local->Items<Tundralis::ItemsSettings>();
        inventory = std::make_unique<Tundralis::InventoryModel>(items, [] { return nullptr; },
                                                                Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        // If the cast fails, manager is null, the loop below makes nothing, and Ready reports 0
        // pieces instead of the run crashing on a null pointer.
        manager = dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
        const std::vector<ItemId>& ids = EquipmentIds();
        for (int i = 0; manager != nullptr && i < EquipmentCount; ++i) {
            // The ids are used in turn. With 16 ids and 300 pieces there are 18 full rounds (288
            // pieces) and 12 left over, so the first 12 ids get 19 pieces and the last 4 get 18.
            // Failed creations are not stored, which makes Made() smaller than the target.
            Tundralis::Equipment* made = manager->CreateNewEquipment("Bench", ids[static_cast<std::size_t>(i) % ids.size()], false);
            if (made != nullptr) made_.push_back(made);
        }
        for (ItemId id : resources) inventory->Add(id, 5, "Bench");
        Tundralis::UI::InventoryWindowViewModel::Collaborators c;
        c.ui = ui;
        c.inventory = inventory.get();
        c.settings = Tundralis::ItemViewSettings::From(settings.get());
        auto viewModel = std::make_shared<Tundralis::UI::InventoryWindowViewModel>(std::move(c));
        // The callback captures the shared pointer by value, so the view model stays alive until
        // the window is initialised, even if that happens after this constructor's local is gone.
        ui->ShowWindow<Tundralis::UI::InventoryWindow>(
            Brask::UICore::ShowInHierarchyStrategy::HideAllCut,
            [viewModel](Tundralis::UI::InventoryWindow* window) { window->Init(viewModel); });
        Frames(120);
    }

    ~World() {
        // Teardown runs against the order of setup. The window is hidden and given ten frames
        // while the inventory its view model points to still exists. Then go the models, the asset
        // they were built from, and the stage. The directory is removed last; remove_all deletes
        // the links themselves and does not follow them into the shipped content.
        if (ui != nullptr) ui->HideWindow<Tundralis::UI::InventoryWindow>();
        Frames(10);
        inventory.reset();
        settings.reset();
        localHandle.Release();
        stage.Release();
        fs::remove_all(root);
    }

    void Frames(int count) { stage.Frames(count); }
    bool IsOpen() const { return ui->GetWindow<Tundralis::UI::InventoryWindow>() != nullptr; }
    std::size_t Made() const { return made_.size(); }
    // The two pistols made first.
    Tundralis::Equipment& Pistol(int which) { return *made_[static_cast<std::size_t>(which) * EquipmentIds().size()]; }

    // Every type the host knows, and the shipped content with its item catalogue replaced.
    const fs::path& Prepare() {
        Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
        const fs::path shipped = TUNDRALIS_CONTENT_DIR;
        fs::create_directories(root / "settings");
        // The settings directory is left out because root already has a real one of that name, and
        // creating a link over an existing path throws. The other entries are linked, not copied.
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "settings") fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "settings"))
            if (entry.path().filename() != "ItemsSettings.json")
                fs::create_symlink(entry.path(), root / "settings" / entry.path().filename());
        // The temporary stream closes at the end of the statement, so the file is flushed before
        // the stage can read it. The same call also fills resources, which the constructor uses
        // later.
        std::ofstream(root / "settings" / "ItemsSettings.json") << ItemsCatalogue(resources).dump();
        return root;
    }

    // The order of these members is part of the setup: root and resources must be constructed
    // before stage, because Prepare(), called to initialise stage, uses both.
    fs::path root;
    std::vector<ItemId> resources;
    BenchUi::Stage stage;
    Brask::UICore::UIModel* ui;
    std::unique_ptr<Engine::AssetCatalogue>& catalogue;
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    Tundralis::EquipmentManager* manager = nullptr;
    std::vector<Tundralis::Equipment*> made_;
};

// Called before the timed loop, so a wrong setup is reported as an error instead of giving a time
// for a smaller list. Both counts must match exactly; too many resources fail as well.
bool Ready(benchmark::State& state, const World& world) {
    if (world.Made() != static_cast<std::size_t>(EquipmentCount) || world.resources.size() != ResourceCount) {
        state.SkipWithError(("the catalogue made " + std::to_string(world.Made()) + " pieces and " +
                             std::to_string(world.resources.size()) + " resources")
                                .c_str());
        return false;
    }
    if (!world.IsOpen()) {
        state.SkipWithError("the inventory window did not open");
        return false;
    }
    return true;
}

void BM_InventoryWindowEquip(benchmark::State& state) {
    World world;
    if (!Ready(state, world)) return;
    int which = 0;
    for (auto _ : state) {
        world.manager->EquipItem(world.Pistol(which));
        // Flips between 0 and 1, so every pass equips a piece other than the one equipped by the
        // pass before.
        which = 1 - which;
    }
    // An inverted rate is time divided by count, in seconds: 1000 equips in 0.02 seconds give
    // 0.00002, which is 20 microseconds each.
    state.counters["us_per_equip"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InventoryWindowEquip)->Unit(benchmark::kMicrosecond);

void BM_InventoryWindowAmountChange(benchmark::State& state) {
    World world;
    if (!Ready(state, world)) return;
    for (auto _ : state) {
        // The add and the remove cancel out, so the amount does not drift however many iterations
        // are run.
        world.inventory->Add(ItemId::Wood, 1, "Bench");
        world.inventory->Remove(ItemId::Wood, 1, "Bench");
    }
    // Doubled because one iteration makes two changes. The benchmark's own time per iteration
    // therefore covers a pair, while this counter gives a single change.
    state.counters["us_per_change"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InventoryWindowAmountChange)->Unit(benchmark::kMicrosecond);

void BM_InventoryWindowOpenFrame(benchmark::State& state) {
    World world;
    if (!Ready(state, world)) return;
    auto step = [&world] { world.Frames(1); };
    // These frames run before the measurement, so work left over from opening the window is not
    // counted against the steady frames.
    for (int i = 0; i < 300; ++i) step();
    BenchAllocations::RunSteadyFrames(state, step, "a frame with the inventory window open allocated");
}
BENCHMARK(BM_InventoryWindowOpenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
