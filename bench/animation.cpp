// 100 animators of two layers whose parameters are written every frame, and
// 100 nearest-hit ray casts against 100 colliders: time per frame and heap
// allocations per steady-state frame (must be zero).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "framework/ComponentExtensions.h"
#include "platform/FrameServices.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/SphereCollider.h"

namespace {

// The base layer switches both ways on IsMoving with a 0.1 s blend. The Flare layer has no
// transitions and stays in its one state. The clip paths must match the files the benchmark writes
// under its root.
constexpr const char* kController = R"({
  "parameters": [{"name": "IsMoving", "type": "Bool"}, {"name": "MovementSpeed", "type": "Float"},
                 {"name": "Die", "type": "Trigger"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [{"name": "Idle", "clip": "clips/Idle.json"}, {"name": "Movement", "clip": "clips/Walk.json"}],
     "transitions": [{"from": "Idle", "to": "Movement", "conditions": [{"parameter": "IsMoving"}], "duration": 0.1},
                     {"from": "Movement", "to": "Idle", "conditions": [{"parameter": "IsMoving", "mode": "IfNot"}],
                      "duration": 0.1}]},
    {"name": "Flare", "weight": 1, "states": [{"name": "FlareMovement", "clip": "clips/Walk.json"}]}]})";

// The parent folder is made first because an ofstream creates none. The temporary stream closes at
// the end of its statement, so the text is on file before a runtime loads it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Steps the bare world: the animation pass and the queries are what is measured.
class Driver : public Engine::Component {
public:
    std::vector<Engine::Animator*> animators;
    bool animate = true;
    bool cast = true;
    int frame = 0;
    float hits = 0.0f;

protected:
    void Update() override {
        ++frame;
        // Static, so each name is hashed once, in the first warm-up frame, and not in the timed
        // ones.
        static const int moving = Engine::Animator::StringToHash("IsMoving");
        static const int speed = Engine::Animator::StringToHash("MovementSpeed");
        for (size_t i = 0; animate && i < animators.size(); ++i) {
            // Flips every 45 frames, with neighbours opposite: at frame 44 animator 0 gets false
            // and animator 1 true, at frame 45 the reverse. Half of the 100 are thus told to move
            // at any time, and all change state together.
            animators[i]->SetBool(moving, ((frame / 45 + static_cast<int>(i)) & 1) != 0);
            animators[i]->SetFloat(speed, static_cast<float>(frame % 90) / 90.0f);
        }
        Engine::RaycastHit hit;
        for (int i = 0; cast && i < 100; ++i) {
            // Ten rays run down each column of ten spheres. A length of 50 reaches the whole
            // column, so the nearest must be picked out of ten: the one at z 0 with radius 0.4,
            // 4.6 from the start.
            const Engine::Ray ray({static_cast<float>(i % 10), 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
            if (Brask::ComponentExtensions::ClosestHit(ray, 50.0f, hit)) hits += hit.distance;
        }
    }
};

// range(0): 1 animators only, 2 ray casts only, 3 both (the frame the target names).
void BM_AnimatorsAndClosestHits(benchmark::State& state) {
    const bool animate = (state.range(0) & 1) != 0;
    const bool cast = (state.range(0) & 2) != 0;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-animation";
    Write(root / "clips/Idle.json", R"({"name": "Idle", "length": 2, "loop": true})");
    Write(root / "clips/Walk.json",
          R"({"name": "Walk", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Step"}]})");
    Write(root / "Hero.json", kController);
    {
        // The inner block destroys the runtime before its content folder is removed below.
        Engine::Runtime runtime(root);
        Engine::InstallFrameServices(runtime);
        runtime.CreateScene("Bench");
        auto* driver = Engine::GameObject::Create("Driver")->AddComponent<Driver>();
        const auto controller = Engine::AnimationWorld::For(runtime).LoadAnyController("Hero.json");
        driver->animate = animate;
        driver->cast = cast;
        for (int i = 0; i < 100; ++i) {
            auto* animator = Engine::GameObject::Create("Avatar" + std::to_string(i))->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            // In the ray-cast-only run the animators still exist but are disabled, so the scene
            // holds the same objects in all three runs.
            animator->SetEnabled(animate);
            driver->animators.push_back(animator);
            auto* target = Engine::GameObject::Create("Target" + std::to_string(i));
            // Ten columns 1 apart and ten rows 2 apart: target 37 stands at x 7, z 6. With radius
            // 0.4 no two spheres touch.
            target->GetTransform().SetPosition({static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10) * 2.0f});
            target->AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        }
        // The first frames log the unreceived "Step" event once per animator and fill the caches.
        Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
        // 200 frames span the flips at 45, 90, 135 and 180, so every animator has changed state in
        // both directions before counting starts.
        for (int i = 0; i < 200; ++i) runtime.Step(1.0f / 90.0f);
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);

        const long long before = BenchAllocations::count.load();
        long long frames = 0;
        for (auto _ : state) {
            runtime.Step(1.0f / 90.0f);
            ++frames;
        }
        const long long allocations = BenchAllocations::count.load() - before;
        state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
        benchmark::DoNotOptimize(driver->hits);
        // Tests the total, not the average: one allocation in the whole run fails it, however
        // small the reported share per frame.
        if (allocations != 0) state.SkipWithError("the steady-state frame allocated");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AnimatorsAndClosestHits)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
