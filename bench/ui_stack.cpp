// The window stack: a steady frame with windows open and the queue idle
// (must allocate nothing), and the cost of one show and hide of a window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/HierarchicalLayerController.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/layers/HierarchicalLayer.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/transitions/UITransitionNone.h"

namespace {

using namespace Brask::UICore;

// Measures a window stack inside a real runtime, once at rest and once while a window opens and
// closes. UiWorld writes two window templates to a temporary folder, loads them as pool prototypes
// and connects pool, layer and controller. The Driver component calls the controller's Update from
// the runtime's own frame, so requests made with ShowEntity and HideEntity progress only while
// Frames steps the runtime. Both benchmarks put a BenchWindowA at the root and open BenchWindowB
// over it.
class BenchWindowA : public Window {
public:
    ENGINE_CLASS(BenchWindowA, Window)
};
// A class of its own because windows are requested by type: HideEntity<BenchWindowB> can then name
// the upper window without touching the root.
class BenchWindowB : public Window {
public:
    ENGINE_CLASS(BenchWindowB, Window)
};

// Borrows the controller and uses it unchecked, so the pointer must be set before the first frame
// and no frame may run once the controller is gone.
class Driver : public Engine::Component {
public:
    HierarchicalLayerController* controller = nullptr;

protected:
    void Update() override { controller->Update(); }
};

// Builds a template with all components on one object and no children. Both arguments are inserted
// unescaped, and type has to be a name that UiWorld registers, such as "Bench.WindowA".
std::string WindowTemplate(const char* name, const char* type) {
    return std::string(R"({"name": ")") + name + R"(", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"$type": "Engine.Canvas"}, {"$type": "Engine.CanvasGroup"},
        {"$type": ")" + type + R"(", "fields": {"_canvas": ".", "_showTransitions": ["."]}},
        {"$type": "Brask.UICore.UITransitionFadeIn", "fields": {"_canvasGroup": "."}}]})";
}

// A screen with a window holder, the pool and the controller driven by the frame.
struct UiWorld {
    // The order matters: types are registered and template files written before the runtime loads
    // them, and the scene is made active before objects are created without naming one.
    UiWorld() : content(std::filesystem::temp_directory_path() / ("tundralis-bench-ui-" + std::to_string(::getpid()))) {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        RegisterUiFrameworkTypes(types);
        types.Register<BenchWindowA>("Bench.WindowA");
        types.Register<BenchWindowB>("Bench.WindowB");
        std::filesystem::create_directories(content / "templates");
        std::ofstream(content / "templates/A.json") << WindowTemplate("A", "Bench.WindowA");
        std::ofstream(content / "templates/B.json") << WindowTemplate("B", "Bench.WindowB");

        runtime = std::make_unique<Engine::Runtime>(content);
        Engine::InstallFrameServices(*runtime);
        runtime->SetActiveScene(&runtime->CreateScene("UI"));
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* holderObject = Engine::GameObject::Create("Windows", &canvas->GetTransform());
        holderObject->AddComponent<Engine::RectTransform>();
        auto* holder = holderObject->AddComponent<UIEntitiesHolder>();
        pool = Engine::GameObject::Create("Pool")->AddComponent<UIPoolSimple>();
        // Init comes after the prototypes are set, so the pool is initialised with both windows
        // known.
        pool->SetPrototypes({&runtime->LoadTemplate("A"), &runtime->LoadTemplate("B")});
        pool->Init();
        layer = std::make_unique<HierarchicalLayer>(holder);
        controller = std::make_unique<HierarchicalLayerController>(pool, &bridge);
        // Connected in the same statement that adds the component, before any frame has been
        // stepped.
        Engine::GameObject::Create("Driver")->AddComponent<Driver>()->controller = controller.get();
    }
    // The controller and the layer hold pointers to the pool and the holder, components of objects
    // in the runtime, so they are released before it. The folder is removed last, when no runtime
    // is left to read from it.
    ~UiWorld() {
        controller.reset();
        layer.reset();
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(content, ignored);
    }

    // Each step is 1/90 of a second, so 12 frames are about 0.13 seconds and 60 frames about 0.67.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step(1.0f / 90.0f);
    }

    std::filesystem::path content;
    std::unique_ptr<Engine::Runtime> runtime;
    // Declared before the controller, which keeps its address, so it is still alive whenever the
    // controller is destroyed.
    UICallbacksBridge bridge;
    UIPoolSimple* pool = nullptr;
    std::unique_ptr<HierarchicalLayer> layer;
    std::unique_ptr<HierarchicalLayerController> controller;
};

void BM_UIStackIdleFrame(benchmark::State& state) {
    UiWorld world;
    world.controller->ShowEntity<BenchWindowA, UITransitionNone, UITransitionNone>(
        *world.layer, ShowInHierarchyStrategy::ReleaseAllCut, false, false, nullptr);
    // Three more requests of one window type leave several windows over the root, so the idle
    // frame is measured with a populated stack.
    for (int i = 0; i < 3; ++i)
        world.controller->ShowEntity<BenchWindowB, UITransitionNone, UITransitionNone>(
            *world.layer, ShowInHierarchyStrategy::OnTop, false, false, nullptr);
    world.Frames(60);  // every fade done, queue empty

    const long long before = BenchAllocations::count.load();
    long long frames = 0;
    for (auto _ : state) {
        world.Frames(1);
        ++frames;
    }
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    // One allocation anywhere in the measured frames fails the run, even when the mean per frame
    // rounds to almost nothing.
    if (allocations != 0) state.SkipWithError("the steady-state frame allocated");
}
BENCHMARK(BM_UIStackIdleFrame)->Unit(benchmark::kMicrosecond);

// One window opened over the root and closed again, fades included.
void BM_UIStackShowHideCycle(benchmark::State& state) {
    UiWorld world;
    world.controller->ShowEntity<BenchWindowA, UITransitionNone, UITransitionNone>(
        *world.layer, ShowInHierarchyStrategy::ReleaseAllCut, false, false, nullptr);
    // Lets the root window settle first, so its opening falls outside the count and the timing.
    world.Frames(20);

    const long long before = BenchAllocations::count.load();
    long long cycles = 0;
    for (auto _ : state) {
        world.controller->ShowEntity<BenchWindowB, UITransitionNone, UITransitionNone>(
            *world.layer, ShowInHierarchyStrategy::OnTop, false, false, nullptr);
        // The show gets its frames before the hide is requested, and the hide gets as many before
        // the next cycle, so requests do not pile up across iterations.
        world.Frames(12);
        world.controller->HideEntity<BenchWindowB>(*world.layer, HideInHierarchyStrategy::DefaultCut);
        world.Frames(12);
        ++cycles;
    }
    const long long allocations = BenchAllocations::count.load() - before;
    // Reported only: unlike the idle frame, a cycle is allowed to allocate.
    state.counters["allocs_per_cycle"] = cycles ? static_cast<double>(allocations) / static_cast<double>(cycles) : 0;
    // Only the root may remain. Checking once at the end is enough to notice windows left behind,
    // since they add up: one left per cycle would make the depth 11 after ten cycles.
    if (world.layer->Hierarchy().GetDepth() != 1) state.SkipWithError("the cycle did not close the window");
}
BENCHMARK(BM_UIStackShowHideCycle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
