// The UI facade's per-frame step with world windows over moving owners (50,
// and 1 to 1,000 to read the growth) and 10 tooltips (half of them following
// moving targets): microseconds per step, and no heap allocation once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "tests/support/StretchedEntitiesHolder.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/tooltips/Tooltip.h"
#include "ui_framework/world/UIOwner.h"
#include "ui_framework/world/WorldWindow.h"

namespace {

using namespace Brask::UICore;

// Adds no behaviour of its own, so the time measured is that of WorldWindow. The name it is
// registered under in UiWorld has to match the "$type" in the window's template.
class BenchWorldWindow : public WorldWindow {
public:
    ENGINE_CLASS(BenchWorldWindow, WorldWindow)
};
// Answers false for a dynamic layout, in keeping with its template, whose body has a fixed size of
// 200 by 100.
class BenchTooltip : public Tooltip {
public:
    ENGINE_CLASS(BenchTooltip, Tooltip)
    bool HasDynamicLayout() const override { return false; }
};

// Serves both as the default size of UiWorld and as the first argument of the two scaling
// benchmarks.
constexpr int WorldWindows = 50;
constexpr int Tooltips = 10;

// The root stretches over its whole parent (anchors 0 to 1, no size delta), while the 100 by 50
// child is the rectangle the window works with. The component refers to objects by path from the
// root: "." is the root itself and "Panel" the child, so renaming the child means changing
// "_rectTransform" too.
std::string WorldWindowTemplate() {
    return R"({"name": "W", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Bench.WorldWindow", "fields": {"_canvas": ".", "_rectTransform": "Panel", "_offset": [0, 20, 0]}}],
      "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [100, 50]}}]}]})";
}

std::string TooltipTemplate() {
    // Gives the JSON of one childless 20 by 20 object. The names passed in below have to equal the
    // last part of the "Body/..." paths in "_arrows".
    auto arrow = [](const char* name) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [20, 20]}}]})";
    };
    // The raw string is closed in the middle to splice in the four arrows. The commas between them
    // are written by hand, with none after the last, as JSON allows no trailing comma.
    return R"({"name": "T", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Bench.Tooltip", "fields": {"_canvas": ".", "_rectTransform": "Body", "_arrows": [
            {"_direction": 0, "_arrow": "Body/Up"}, {"_direction": 1, "_arrow": "Body/Down"},
            {"_direction": 2, "_arrow": "Body/Right"}, {"_direction": 3, "_arrow": "Body/Left"}]}}],
      "children": [{"name": "Body", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}],
                    "children": [)" + arrow("Up") + "," + arrow("Down") + "," + arrow("Right") + "," + arrow("Left") +
           "]}]}";
}

// The persistent UI: a canvas with the facade's holders, the pool, a gameplay
// camera, 50 owners each with a world window and 10 tooltips.
struct UiWorld {
    // The process id in the folder name keeps two runs at the same time from overwriting each
    // other's templates. Within one process every world uses the same folder, so only one may be
    // alive at a time.
    explicit UiWorld(int worldWindows = WorldWindows, int tooltips = Tooltips)
        : content(std::filesystem::temp_directory_path() / ("tundralis-bench-ui-world-" + std::to_string(::getpid()))) {
        Engine::Screen::Reset();
        // The type names must be known before LoadTemplate runs below, because the templates name
        // their components by these strings.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformCameraTypes(types);
        RegisterUiFrameworkTypes(types);
        types.Register<BenchWorldWindow>("Bench.WorldWindow");
        types.Register<BenchTooltip>("Bench.Tooltip");
        std::filesystem::create_directories(content / "templates");
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the runtime reads it.
        std::ofstream(content / "templates/W.json") << WorldWindowTemplate();
        std::ofstream(content / "templates/T.json") << TooltipTemplate();

        runtime = std::make_unique<Engine::Runtime>(content);
        Engine::InstallFrameServices(*runtime);
        // GameObject::Create is given neither a runtime nor a scene, so both are put in place
        // before the first object is made.
        runtime->SetActiveScene(&runtime->CreateScene("Persistent"));
        Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
        canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
        auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
        auto holder = [canvasObject](const char* name) {
            return Tests::MakeStretchedEntitiesHolder(canvasObject, name);
        };
        auto* pool = Engine::GameObject::Create("Pool")->AddComponent<UIPoolSimple>();
        pool->SetPrototypes({&runtime->LoadTemplate("W"), &runtime->LoadTemplate("T")});
        camera = Engine::GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();

        Engine::GameObject* modelObject = Engine::GameObject::Create("UI");
        // The object stays inactive until the canvas, the holders and the pool are set, so that
        // the model is complete when it is activated.
        modelObject->SetActive(false);
        ui = modelObject->AddComponent<UIModel>();
        ui->SetMainCanvas(canvas, canvasRect);
        ui->SetHolders(holder("WorldWindows"), holder("UnderlyingPanels"), holder("Windows"), holder("Tooltips"),
                       holder("Hints"), holder("OverlayingPanels"));
        ui->SetUIPool(pool);
        modelObject->SetActive(true);
        ui->InjectCameraForWorldWindows(camera);

        for (int i = 0; i < worldWindows; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Owner" + std::to_string(i));
            // Same order as for the model: the owner gets its renderer while inactive, and its
            // window is asked for only once it is active.
            object->SetActive(false);
            auto* renderer = object->AddComponent<Engine::Renderer>();
            auto* owner = object->AddComponent<UIOwner>();
            owner->AddRenderer(renderer);
            object->SetActive(true);
            owners.push_back(owner);
            ui->ShowWorldWindow<BenchWorldWindow>(owner);
        }
        for (int i = 0; i < tooltips; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Target", canvasRect->GetTransform());
            auto* target = object->AddComponent<Engine::RectTransform>();
            target->SetSizeDelta(glm::vec2(60, 30));
            // Spreads the targets 80 apart along the canvas: with 10 of them x runs from -400 to
            // 320.
            target->SetAnchoredPosition(glm::vec2(-400.0f + 80.0f * float(i), 0.0f));
            targets.push_back(target);
            TooltipParams params(target, nullptr);
            // Even indices follow their target, so 10 tooltips give five dynamic ones (0, 2, 4, 6,
            // 8) and five static ones.
            if (i % 2 == 0) params.MakeDynamic();
            ui->ShowTooltip<BenchTooltip>(params);
        }
        // Puts owners and targets in their places for step 0 before the first frame sees them.
        Move(0);
        runtime->Step(1.0f / 90.0f);  // the shows run
    }
    ~UiWorld() {
        // The runtime goes before its content folder is deleted. From here on the raw pointers
        // held below must not be used.
        runtime.reset();
        std::error_code ignored;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the program; a folder that can't be removed is simply left.
        std::filesystem::remove_all(content, ignored);
    }

    // Owners circle in front of the camera (some leave its view); the targets sway.
    void Move(long long step) {
        // Positions depend on the step number alone, not on real time, so every run covers the
        // same path at 90 steps a second.
        const float t = float(step) * (1.0f / 90.0f);
        for (size_t i = 0; i < owners.size(); ++i) {
            // A shift of 0.37 radians per owner keeps them from moving as one block. x stays
            // within 8 of the centre, y within 3, and z runs from 6 to 18; owner 0 at step 0
            // stands at (0, 3, 18).
            const float phase = t + float(i) * 0.37f;
            owners[i]->GetTransform()->SetPosition(
                glm::vec3(8.0f * std::sin(phase), 3.0f * std::cos(phase * 0.5f), 12.0f + 6.0f * std::cos(phase)));
        }
        // Every target moves, also those of the static tooltips; x stays as set up and y sways by
        // up to 600 either way.
        for (size_t i = 0; i < targets.size(); ++i)
            targets[i]->SetAnchoredPosition(glm::vec2(-400.0f + 80.0f * float(i), 600.0f * std::sin(t + float(i))));
    }

    std::filesystem::path content;
    // The pointers below are not owned by this struct and are used only while this runtime lives.
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::RectTransform* canvasRect = nullptr;
    Engine::Camera* camera = nullptr;
    UIModel* ui = nullptr;
    std::vector<UIOwner*> owners;
    std::vector<Engine::RectTransform*> targets;
};

void Report(benchmark::State& state, long long allocations, long long steps) {
    state.counters["allocs_per_step"] = steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0;
    // The counter is only for reading; a single allocation is enough to fail the run, however
    // small its share per step.
    if (allocations != 0) state.SkipWithError("the steady-state UI step allocated");
}

// The facade's step over `world` (owners moved first), warmed up for 30 steps;
// skipped when not every one of its `windows` world windows shows.
void StepFacade(benchmark::State& state, UiWorld& world, int windows) {
    // The count is right only because the constructor has already run one frame, in which the
    // queued shows take place.
    if (world.ui->GetWorldWindowsController().RegisteredOwnersCount() != windows)
        state.SkipWithError("the world windows did not all show");
    long long step = 1;
    // The comma makes both calls the loop's body. Warming up lets buffers grow to their working
    // size before allocations are counted.
    for (int i = 0; i < 30; ++i) world.Move(step++), world.ui->RequestControllersUpdate();
    // Read after the warm-up and just before the loop, so that building the world is not counted.
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        world.Move(step++);
        // Only the facade is stepped here; the runtime's own frame is left to BM_UIWorldFrame.
        world.ui->RequestControllersUpdate();
    }
    Report(state, BenchAllocations::count.load() - before, step);
}

// The facade's step alone: the queue, world windows, tooltips and hints.
void BM_UIWorldUpdate(benchmark::State& state) {
    const int windows = static_cast<int>(state.range(0));
    // The world is built anew on each call of the benchmark function and lies outside the timed
    // loop.
    UiWorld world(windows);
    StepFacade(state, world, windows);
}
BENCHMARK(BM_UIWorldUpdate)->Arg(WorldWindows)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The world windows alone (no tooltips): the step's cost per window.
void BM_WorldWindowsUpdate(benchmark::State& state) {
    const int windows = static_cast<int>(state.range(0));
    // With no tooltips, the difference from BM_UIWorldUpdate at the same window count shows what
    // the ten tooltips cost.
    UiWorld world(windows, 0);
    StepFacade(state, world, windows);
}
BENCHMARK(BM_WorldWindowsUpdate)->Arg(WorldWindows)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A whole frame of the engine with the same UI, owners moved between frames.
void BM_UIWorldFrame(benchmark::State& state) {
    UiWorld world;
    long long step = 1;
    // Warms up with the call that is measured, since a whole frame reaches more code than the
    // facade's step.
    for (int i = 0; i < 30; ++i) world.Move(step++), world.runtime->Step(1.0f / 90.0f);
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        world.Move(step++);
        world.runtime->Step(1.0f / 90.0f);
    }
    Report(state, BenchAllocations::count.load() - before, step);
}
BENCHMARK(BM_UIWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
