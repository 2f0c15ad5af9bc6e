// The expedition navigation window open over a segment of 10 requirement
// lines and 7 rewards, bound to its views: the time per inventory change over
// a burst of 100 (every line redraws on each change), and heap allocations
// per steady-state frame while the window is open (must be zero).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "bench/UiStage.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/hub/ExpeditionsCargoModel.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/FrameServices.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/Application.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/models/IGameStatesController.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tests/support/ModelsByType.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/facade/UIModel.h"

namespace {

namespace fs = std::filesystem;
using namespace Tundralis::Gameplay;

// Both ids are used twice: written into the settings by WriteContent and chosen on the controller
// in World's constructor. The two uses must agree for the chosen data to be found.
const char* const Expedition = "b0000000-0000-0000-0000-000000000001";
const char* const Segment = "b0000000-0000-0000-0000-0000000000a1";

// Returns the whole file as text. A file that cannot be opened gives an empty string, not an
// error.
std::string Shipped(const std::string& relative) {
    std::ifstream in(fs::path(TUNDRALIS_CONTENT_DIR) / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One settings file to write, with the catalogue entry that leads to it.
struct Asset {
    std::string address;
    std::string type;
    // The JSON object for the "fields" key; for "Settings/Types" it is the text of the whole file
    // instead.
    std::string fields;
};

// Ten resource lines over the shipped items and seven rewards.
std::string SegmentInfo() {
    // The same ten names must appear in ItemsCatalogue, which defines the items these keys refer
    // to.
    const char* items[] = {"Wood", "Metal", "Herb", "Rubber", "Nail", "Plywood", "Plastic", "Fiber", "Leather", "Rope"};
    std::string requirements;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) requirements += ",";
        requirements += R"({"$type": "Tundralis.Gameplay.ExpeditionResourceRequirement", "fields": {"_requirementId": "c0000000-0000-0000-0000-00000000000)" +
                        std::to_string(i) + R"(", "_requirementKey": ")" + items[i] + R"(", "_value": 50}})";
    }
    std::string rewards;
    for (int i = 0; i < 7; ++i) {
        if (i > 0) rewards += ",";
        // Rewards take the first seven names, Wood to Plastic. The std::string is needed because a
        // literal and a char pointer cannot be joined with +.
        rewards += R"({"$type": "Tundralis.Gameplay.SimpleExpeditionReward", "fields": {"_rewardId": ")" + std::string(items[i]) +
                   R"(", "_rewardValue": 3}})";
    }
    return R"({"_startSegmentPrice": 5, "_segmentRequirements": [)" + requirements + R"(], "_segmentRewards": [)" + rewards + "]}";
}

// The ten resources of the lines and the fuel.
std::string ItemsCatalogue() {
    std::string resources;
    for (const char* id : {"Wood", "Metal", "Herb", "Rubber", "Nail", "Plywood", "Plastic", "Fiber", "Leather", "Rope"}) {
        if (!resources.empty()) resources += ",";
        resources += std::string(R"({"_id": ")") + id + R"(", "_category": "Resource", "_nameSingular": ")" + id +
                     R"(", "_namePlural": ")" + id + R"(", "_icon": "Sprites/)" + id + "\"}";
    }
    // Fuel goes in the currencies list, apart from the ten resources.
    return R"({"_resources": [)" + resources +
           R"(], "_currencies": [{"_id": "Fuel", "_category": "Currency", "_namePlural": "Fuel", "_icon": "Sprites/Fuel"}]})";
}

// Builds the whole setting in its constructor: content on disk, stage, settings, inventory,
// controller, cargo, then the open window. The order matters, as each step uses what the earlier
// ones made.
struct World {
    // The process id in the folder name keeps two runs at the same time from writing over or
    // deleting each other's content.
    World() : root(fs::temp_directory_path() / ("tundralis-bench-expedition-" + std::to_string(::getpid()))) {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterSpineTypes(types);
        Tundralis::UI::RegisterHudTypes(types);
        Tundralis::RegisterItemsTypes(types);
        Tundralis::RegisterScavengesTypes(types);
        RegisterExpeditionsTypes(types);
        // The files must be written before the stage below, which is built on this folder. The
        // types they name have all been registered by now.
        WriteContent();
        stage = std::make_unique<BenchUi::Stage>(root);
        // The stage keeps ownership; runtime, ui and catalogue are plain pointers for shorter
        // access and are valid only as long as the stage holds these objects.
        runtime = stage->runtime.get();
        ui = stage->ui;
        catalogue = stage->catalogue.get();
        localHandle = catalogue->LoadAsset("Settings/Local");
        // A plain pointer to the result of localHandle, which is therefore kept as a member and
        // released only after the models built from it are gone.
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        settings = std::make_unique<Tundralis::SettingsModel>(*local);
        inventory = std::make_unique<Tundralis::InventoryModel>(local->Items<Tundralis::ItemsSettings>(), nullptr);
        inventory->LoadSync();
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        // Only these three collaborators are set; the others keep their default values.
        ExpeditionsControllerModel::Collaborators c;
        c.settings = settings.get();
        c.inventory = inventory.get();
        c.ui = ui;
        controller = std::make_unique<ExpeditionsControllerModel>(std::move(c));
        cargo = std::make_unique<ExpeditionsCargoModel>(*inventory, *controller, controller->Collection());
        // Expedition and segment are chosen before PreloadChosenData, which works on the current
        // choice.
        controller->SetChosenExpeditionId(SerializableGuid(Expedition));
        controller->SetChosenSegmentId(SerializableGuid(Segment));
        Engine::Task<void> preload = controller->PreloadChosenData();
        preload.Start();
        // Steps the runtime while the preload task is still in scope, so loading that needs frames
        // can go on before the window is opened.
        Frames(10);
        // The window gets its models through this collection, so they are all added before Open is
        // called.
        models.Add(*controller);
        models.Add(*cargo);
        models.Add(*inventory);
        models.Add(*settings);
        models.Add(*adapter);
        ExpeditionsNavigationWindow::Open(models, nullptr);
        // 60 frames, two thirds of a second, for the window to appear. The constructor does not
        // check the result; each benchmark asks IsOpen first.
        Frames(60);
    }

    // Runs against the order of construction: the cargo model was built over the controller and
    // the inventory, so it is disposed and destroyed before them. The settings handle is released
    // while the stage still has its catalogue, and the folder is deleted last.
    ~World() {
        cargo->Dispose();
        controller->Dispose();
        cargo.reset();
        controller.reset();
        adapter.reset();
        inventory.reset();
        settings.reset();
        localHandle.Release();
        stage->Release();
        fs::remove_all(root);
    }

    // Each frame advances 1/90 s, so 60 frames make two thirds of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0f / 90.0f);
    }

    // Looks the window up by its type and takes a null result as not open.
    bool IsOpen() const { return ui->GetWindow<ExpeditionsNavigationWindow>() != nullptr; }

    void WriteContent() {
        // Both folders are made first, since opening an output file does not create its directory.
        fs::create_directories(root / "templates");
        fs::create_directories(root / "settings");
        for (const char* name : {"ExpeditionsNavigationWindow", "ExpeditionRequirementItemView", "ExpeditionRewardItemView",
                                 "FloatingTextPanel"})
            std::ofstream(root / "templates" / (std::string(name) + ".json")) << Shipped(std::string("templates/") + name + ".json");
        std::string persistent = Shipped("templates/PersistentUI.json");
        // Cuts from the key to the first closing bracket after it, both included: with the key at
        // 100 and the bracket at 180, 81 characters are replaced. This is a plain text search, so
        // the shipped file must keep this exact spacing, and no entry of the list may contain a
        // closing bracket.
        const size_t from = persistent.find("\"_prototypes\": [");
        persistent.replace(from, persistent.find(']', from) - from + 1,
                           R"("_prototypes": ["ExpeditionsNavigationWindow", "FloatingTextPanel"])");
        std::ofstream(root / "templates/PersistentUI.json") << persistent;
        // The entries refer to each other by address: Local leads to Items, Collection and Types,
        // Collection to Expedition, and Expedition to Info. Renaming an address means changing the
        // text that refers to it as well.
        const std::vector<Asset> assets = {
            {"Settings/Items", "Tundralis.ItemsSettings", ItemsCatalogue()},
            {"Settings/Info", "Tundralis.Gameplay.ExpeditionSegmentInfoData", SegmentInfo()},
            {"Settings/Expedition", "Tundralis.Gameplay.ExpeditionSettings",
             std::string(R"({"_expeditionSegmentsRefs": [{"Id": ")") + Segment + R"(", "InfoDataRef": "Settings/Info"}]})"},
            {"Settings/Collection", "Tundralis.Gameplay.ExpeditionsCollection",
             std::string(R"({"_expeditions": [{"_id": ")") + Expedition + R"(", "ExpeditionSettingsReference": "Settings/Expedition"}]})"},
            {"Settings/Types", "Tundralis.Gameplay.ExpeditionRequirementTypeDataSettings", Shipped("settings/ExpeditionRequirementTypes.json")},
            {"Settings/Local", "Tundralis.LocalSettingsCollection",
             R"({"Items": "Settings/Items", "ExpeditionsCollection": "Settings/Collection", "ExpeditionDataTypeSettings": "Settings/Types"})"},
        };
        std::string entries;
        for (const Asset& asset : assets) {
            // The file name is the part after the slash: "Settings/Items" becomes
            // "settings/Items.json".
            const std::string file = "settings/" + asset.address.substr(asset.address.find('/') + 1) + ".json";
            // The shipped types file is written as it stands, while the others hold only their
            // fields and get the "$type" wrapper here.
            if (asset.address == "Settings/Types") {
                std::ofstream(root / file) << asset.fields;
            } else {
                std::ofstream(root / file) << R"({"$type": ")" << asset.type << R"(", "fields": )" << asset.fields << "}";
            }
            if (!entries.empty()) entries += ",";
            entries += R"({"address": ")" + asset.address + R"(", "type": ")" + asset.type + R"(", "file": ")" + file + "\"}";
        }
        // Written after the loop, when the entries for all the assets have been collected.
        std::ofstream(root / "catalogue.json") << "{\"entries\": [" << entries << "]}";
    }

    fs::path root;
    std::unique_ptr<BenchUi::Stage> stage;
    Engine::Runtime* runtime = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    Engine::AssetCatalogue* catalogue = nullptr;
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<ExpeditionsControllerModel> controller;
    std::unique_ptr<ExpeditionsCargoModel> cargo;
    Tests::ModelsByType models;
};

void BM_NavigationWindowInventoryBurst(benchmark::State& state) {
    World world;
    if (!world.IsOpen()) {
        state.SkipWithError("the navigation window did not open");
        return;
    }
    constexpr int Burst = 100;
    for (auto _ : state) {
        for (int i = 0; i < Burst; ++i) world.inventory->Add(Tundralis::ItemId::Wood, 1, "Bench");
        // Takes back the 100 units just added, so each iteration starts from the same amount of
        // wood and repeats the same changes.
        world.inventory->Remove(Tundralis::ItemId::Wood, Burst, "Bench");
    }
    // Counts the single Remove as a change too, hence 101 per iteration. The rate flag divides by
    // the elapsed time and the invert flag turns that into time per change, in seconds: 10
    // iterations in 0.0202 s are 1010 changes of 0.00002 s each.
    state.counters["us_per_change"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (Burst + 1), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NavigationWindowInventoryBurst)->Unit(benchmark::kMicrosecond);

void BM_NavigationWindowOpenFrame(benchmark::State& state) {
    World world;
    if (!world.IsOpen()) {
        state.SkipWithError("the navigation window did not open");
        return;
    }
    auto step = [&world] { world.Frames(1); };
    // 300 frames, over three seconds, pass before the measured ones, so work left from opening the
    // window is not counted as steady state.
    for (int i = 0; i < 300; ++i) step();
    BenchAllocations::RunSteadyFrames(state, step, "a frame with the navigation window open allocated");
}
BENCHMARK(BM_NavigationWindowOpenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
