// Observable values and bindings: time per raise of a property with 1, 10 and
// 100 bound handlers (no heap allocation allowed per raise), and 10,000
// bindings created and released per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {

class BenchObserver : public Brask::Reactive::ComponentReactiveObserver {};

struct ViewModel {
    Brask::Reactive::ReactiveProperty<int> Count;
};

void BM_RaiseBoundProperty(benchmark::State& state) {
    const int handlers = static_cast<int>(state.range(0));
    Engine::Runtime runtime(".");
    runtime.CreateScene("Bench");
    auto* observer = Engine::GameObject::Create("Observer")->AddComponent<BenchObserver>();
    auto model = std::make_shared<ViewModel>();
    std::shared_ptr<ViewModel> field;
    // The observer serves as its own owner key here; the bindings benchmark below uses one key per
    // view instead.
    observer->RegisterReactiveSource(field, model, observer);
    long long sum = 0;
    // Every handler adds to the same sum, so one raise with 100 handlers makes 100 additions. The
    // lambdas hold a reference to sum, which must outlive the raises.
    for (int i = 0; i < handlers; ++i)
        observer->SubscribeWithoutImmediateCall(&model->Count, observer, [&sum](int value) { sum += value; });
    runtime.Step(1.0f / 90.0f);

    int next = 0;
    // Each call passes a new value (1, then 2, 3 and so on), so no raise sets the value already
    // held. This first one falls before the count is read, which keeps any first-time allocation
    // out of it.
    model->Count.SetValue(++next);  // warm
    const long long before = BenchAllocations::count.load();
    long long raises = 0;
    for (auto _ : state) {
        model->Count.SetValue(++next);
        ++raises;
    }
    const long long allocations = BenchAllocations::count.load() - before;
    benchmark::DoNotOptimize(sum);
    state.counters["handlers"] = handlers;
    state.counters["allocs_per_raise"] = raises ? static_cast<double>(allocations) / static_cast<double>(raises) : 0;
    if (allocations != 0) state.SkipWithError("a raise allocated");
}
BENCHMARK(BM_RaiseBoundProperty)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kNanosecond);

// 100 child views of one observer (sources registered once), each binding 100
// properties, all released again: 10,000 bindings made and released per
// iteration (one frame). Subscribing to an event replaces its listener list,
// so making a binding allocates; raising must not.
void BM_BindingsCreatedAndReleasedPerFrame(benchmark::State& state) {
    constexpr int kViews = 100;
    constexpr int kPerView = 100;
    Engine::Runtime runtime(".");
    runtime.CreateScene("Bench");
    auto* observer = Engine::GameObject::Create("Observer")->AddComponent<BenchObserver>();
    // Each model is allocated once and keeps its address, which the subscriptions take through
    // &Count.
    std::vector<std::unique_ptr<ViewModel>> models(kViews * kPerView);
    for (auto& model : models) model = std::make_unique<ViewModel>();
    // Only the addresses of these ints matter, as the owner key of each view. The vector must not
    // be resized after registration, or the keys would no longer match.
    std::vector<int> views(kViews);
    std::vector<std::shared_ptr<ViewModel>> sources(kViews);
    for (int v = 0; v < kViews; ++v)
        observer->RegisterReactiveSource(sources[static_cast<size_t>(v)], std::make_shared<ViewModel>(),
                                         &views[static_cast<size_t>(v)]);
    long long sum = 0;

    // View 3, property 7 binds model 307, so each of the 10,000 properties gets one binding per
    // frame. No property is raised, so the time covers only binding and release.
    auto frame = [&] {
        for (int v = 0; v < kViews; ++v)
            for (int p = 0; p < kPerView; ++p)
                observer->SubscribeWithoutImmediateCall(&models[static_cast<size_t>(v * kPerView + p)]->Count,
                                                        &views[static_cast<size_t>(v)],
                                                        [&sum](int value) { sum += value; });
        // One call per view releases its 100 bindings by key. It runs after all views are bound,
        // so 10,000 bindings are live at the peak, and without it they would pile up from frame to
        // frame.
        for (int v = 0; v < kViews; ++v) observer->Unsubscribe(&views[static_cast<size_t>(v)]);
    };
    frame();  // fills the binding pool

    const long long before = BenchAllocations::count.load();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long long allocations = BenchAllocations::count.load() - before;
    benchmark::DoNotOptimize(sum);
    const double bindings = static_cast<double>(frames) * kViews * kPerView;
    // The rate divides the bindings by the elapsed time and the inversion turns that into seconds
    // per binding: 10,000 bindings in 2 ms give 2e-7, shown as 200n.
    state.counters["ns_per_binding"] =
        benchmark::Counter(bindings, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_binding"] = bindings ? static_cast<double>(allocations) / bindings : 0;
}
BENCHMARK(BM_BindingsCreatedAndReleasedPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
