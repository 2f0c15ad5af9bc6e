// World-space elements over moving objects with flying item icons in the air:
// a frame with 50 elements shown (the expiry pass, facing the camera) and 20
// icons flying, in microseconds, and no heap allocation per frame once
// running. The passes alone are also measured for 1 to 500 elements.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "crafting/views/IResourcesFlightDestination.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "hud/worldspace/GunRequiredView.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/FrameServices.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"

namespace {

using Tundralis::ItemId;
using Tundralis::UI::FlyingResourcesModel;
using Tundralis::UI::GunRequiredView;
using Tundralis::UI::LowLevelView;
using Tundralis::UI::WorldSpaceUIModel;
using Tundralis::UI::WorldSpaceUIOwner;

constexpr int Elements = 50;
constexpr int FlyingIcons = 20;
constexpr float Delta = 1.0f / 90.0f;
// An icon's flight takes a little more than a second: measure its first 60 frames.
constexpr int FramesPerFlight = 60;

class FixedDestination : public Tundralis::UI::IResourcesFlightDestination {
public:
    Engine::RectTransform* GetDestination(ItemId) override { return rect; }
    Engine::RectTransform* rect = nullptr;
};

// Owners with a canvas each, half showing the gun badge and half the
// low-level badge without a time limit (the badges the game keeps up) unless
// told to show none, a camera, and the flying icons' pool, holder and destination.
struct World {
    explicit World(int elements, bool showBadges = true)
        : content(std::filesystem::temp_directory_path() /
                  ("tundralis-bench-worldspace-" + std::to_string(::getpid()))) {
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Engine.Camera")) Engine::RegisterPlatformCameraTypes(types);
        if (!types.Contains("Brask.TypesPool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.UI.LowLevelView")) Tundralis::UI::RegisterHudTypes(types);
        std::filesystem::create_directories(content / "templates");
        std::ofstream(content / "templates/Gun.json") << R"({"name": "Gun", "components": [
            {"$type": "Tundralis.UI.GunRequiredView", "fields": {"_canvasGroup": "."}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}]})";
        std::ofstream(content / "templates/LowLevel.json") << R"({"name": "LowLevel", "components": [
            {"$type": "Tundralis.UI.LowLevelView", "fields": {"_root": "Root", "_canvasGroup": ".",
             "_levelRequirementLabel": "Root/Label"}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}],
            "children": [{"name": "Root", "components": [{"$type": "Engine.RectTransform"}],
                          "children": [{"name": "Label", "components": [{"$type": "Engine.Text"}]}]}]})";
        std::ofstream(content / "templates/Icon.json") << R"({"name": "Icon", "components": [
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
            {"$type": "Tundralis.UI.FlyingResourceView"}]})";

        runtime = std::make_unique<Engine::Runtime>(content);
        Engine::InstallFrameServices(*runtime);
        runtime->SetActiveScene(&runtime->CreateScene("Gameplay"));
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetPosition(glm::vec3(0.0f, 12.0f, -7.0f));
        camera->GetTransform()->SetRotation(glm::quat(glm::radians(glm::vec3(50.0f, 0.0f, 0.0f))));

        pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        pool->SetPrototypes({&runtime->LoadTemplate("Gun"), &runtime->LoadTemplate("LowLevel")});
        model = std::make_unique<WorldSpaceUIModel>(pool, camera);
        model->LoadSync();
        for (int i = 0; i < elements; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Owner" + std::to_string(i));
            objects.push_back(object);
            Engine::GameObject* canvas = Engine::GameObject::Create("Canvas", &object->GetTransform());
            canvas->AddComponent<Engine::RectTransform>();
            owners.push_back(std::make_unique<WorldSpaceUIOwner>(*canvas));
            if (!showBadges) continue;
            if (i % 2 == 0) {
                model->ShowGunRequired(*owners.back());
            } else {
                LowLevelView* badge = nullptr;
                if (model->Show(*owners.back(), true, badge)) badge->Init(7, "Axe");
            }
        }

        const nlohmann::json catalogue = nlohmann::json::parse(R"({"_resources": [{"_id": "Wood", "_category": "Resource"}]})");
        Engine::FieldReader reader(&catalogue, nullptr, "Items");
        items.ReadFields(reader);
        iconPool = Engine::GameObject::Create("IconPool")->AddComponent<Brask::SimplePool>();
        iconPool->SetTemplate(&runtime->LoadTemplate("Icon"));
        holder = Engine::GameObject::Create("Holder")->AddComponent<Engine::RectTransform>();
        destination.rect = Engine::GameObject::Create("Slot", holder->GetTransform())->AddComponent<Engine::RectTransform>();
        destination.rect->GetTransform()->SetLocalPosition(glm::vec3(300.0f, 200.0f, 0.0f));
        flying = std::make_unique<FlyingResourcesModel>(*iconPool, &items);
        flying->LoadAssets();
    }
    ~World() {
        flying.reset();
        model.reset();
        owners.clear();
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(content, ignored);
    }

    void StartFlight() {
        flying->ForceFinishFlight();
        flying->ScheduleFlight(ItemId::Wood, FlyingIcons);
        FlyingResourcesModel::FlightArgs args;
        args.itemId = ItemId::Wood;
        args.amount = FlyingIcons;
        args.root = holder;
        args.destination = &destination;
        args.maxFlyingItemsCount = FlyingIcons;
        flying->StartFlight(args);
    }

    // The objects drift, then a frame as a gameplay state runs it.
    void Frame(long long step) {
        const float t = float(step) * Delta;
        for (size_t i = 0; i < objects.size(); ++i) {
            const float phase = t + float(i) * 0.37f;
            objects[i]->GetTransform().SetPosition(glm::vec3(8.0f * std::sin(phase), 0.0f, 12.0f + 6.0f * std::cos(phase)));
        }
        camera->GetTransform()->SetRotation(glm::quat(glm::radians(glm::vec3(50.0f, 10.0f * std::sin(t), 0.0f))));
        runtime->Step(Delta);
        model->Update();
        model->LateUpdate();
    }

    std::filesystem::path content;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* camera = nullptr;
    Brask::TypesPool* pool = nullptr;
    std::unique_ptr<WorldSpaceUIModel> model;
    std::vector<Engine::GameObject*> objects;
    std::vector<std::unique_ptr<WorldSpaceUIOwner>> owners;
    Tundralis::ItemsSettings items;
    Brask::SimplePool* iconPool = nullptr;
    Engine::RectTransform* holder = nullptr;
    FixedDestination destination;
    std::unique_ptr<FlyingResourcesModel> flying;
};

void Report(benchmark::State& state, long long allocations, long long frames) {
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    if (allocations != 0) state.SkipWithError("a steady-state frame allocated");
}

// The whole frame: 50 elements and 20 icons in flight (each flight restarted,
// untimed and uncounted, after 60 frames).
void BM_WorldSpaceElementsAndFlyingIconsFrame(benchmark::State& state) {
    World world(Elements);
    if (world.model->ShownCount(typeid(GunRequiredView)) + world.model->ShownCount(typeid(LowLevelView)) != Elements)
        state.SkipWithError("the elements did not all show");
    long long step = 0;
    for (int i = 0; i < 90; ++i) world.Frame(step++);  // the show animations end
    world.StartFlight();
    for (int i = 0; i < 2; ++i) world.Frame(step++);  // the icons are under way
    if (world.flying->FlyingCount() != FlyingIcons) state.SkipWithError("the icons did not all fly");
    long long allocations = 0;
    long long frames = 0;
    long long restarts = 0;
    int inFlight = 0;
    for (auto _ : state) {
        if (inFlight == FramesPerFlight) {
            state.PauseTiming();
            world.StartFlight();
            world.Frame(step++);
            world.Frame(step++);
            inFlight = 0;
            ++restarts;
            state.ResumeTiming();
        }
        const long long before = BenchAllocations::count.load();
        world.Frame(step++);
        allocations += BenchAllocations::count.load() - before;
        ++frames;
        ++inFlight;
    }
    // Each restart's pause and resume of the timer costs time of its own the
    // frame does not: the count tells how much of the figure is theirs.
    state.counters["restarts"] = static_cast<double>(restarts);
    Report(state, allocations, frames);
}
BENCHMARK(BM_WorldSpaceElementsAndFlyingIconsFrame)->Unit(benchmark::kMicrosecond);

// The model's two passes alone (expiry and facing) over n shown elements.
void BM_WorldSpacePasses(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    long long step = 0;
    for (int i = 0; i < 90; ++i) world.Frame(step++);
    const long long before = BenchAllocations::count.load();
    long long frames = 0;
    for (auto _ : state) {
        world.model->Update();
        world.model->LateUpdate();
        ++frames;
    }
    Report(state, BenchAllocations::count.load() - before, frames);
}
BENCHMARK(BM_WorldSpacePasses)->Arg(Elements)->Arg(1)->Arg(500)->Unit(benchmark::kMicrosecond);

// Timed badges over and over: each of 50 owners shows a gun badge for half a
// second, which expires, hides and goes back to the pool within the
// cycle's second of frames. After a first cycle that warms up, neither the
// shows nor the frames allocate. The time is per cycle.
void BM_WorldSpaceTimedBadgesCycle(benchmark::State& state) {
    World world(Elements, false);
    long long step = 0;
    auto cycle = [&world, &step] {
        for (auto& owner : world.owners) {
            GunRequiredView* badge = nullptr;
            world.model->Show(*owner, 0.5f, true, badge);
        }
        for (int i = 0; i < 90; ++i) world.Frame(step++);
    };
    cycle();
    if (world.model->ShownCount(typeid(GunRequiredView)) != 0 || world.model->HidingByTimeCount() != 0)
        state.SkipWithError("the timed badges were not all released within the cycle");
    const long long before = BenchAllocations::count.load();
    long long cycles = 0;
    for (auto _ : state) {
        cycle();
        ++cycles;
    }
    const double perCycle =
        cycles ? static_cast<double>(BenchAllocations::count.load() - before) / static_cast<double>(cycles) : 0;
    state.counters["allocs_per_cycle"] = perCycle;
    if (perCycle != 0) {
        // The message carries the count: an error drops the counters.
        const std::string why = "a timed badge's cycle allocated " + std::to_string(perCycle) + " times";
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_WorldSpaceTimedBadgesCycle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
