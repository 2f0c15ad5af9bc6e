// A walking character controller among static boxes and triggers: one frame
// (the physics step and a SimpleMove) per iteration. Only a handful of the
// colliders are near the character, so the growth with the far ones shows
// what the broad phase saves. No heap allocation once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerListener.h"

namespace {

constexpr float FrameDelta = 1.0f / 90.0f;

class Listener : public Engine::Component, public Engine::ITriggerListener {
public:
    long long heard = 0;
    void OnTriggerEnter(Engine::Collider&) override { ++heard; }
    void OnTriggerStay(Engine::Collider&) override { ++heard; }
};

// The character walks a circle of radius 3 about the origin on a ground box;
// two boxes stand by its path and it starts in one of two triggers on it (with the ground, 5 near). The
// rest stand on a grid 40 units and more away.
struct Scene {
    Scene(int boxes, int triggers) {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
        Box("Rock", {0, 0.5f, 4.5f}, {1, 1, 1}, false);
        Box("Crate", {0, 0.5f, -4.5f}, {1, 1, 1}, false);
        Box("Zone", {3, 1, 0}, {2, 2, 2}, true)->GetGameObject()->AddComponent<Listener>();
        Box("Zone", {-3, 1, 0}, {2, 2, 2}, true);
        for (int i = 0; i < boxes; ++i) Box("Far", FarPlace(i), {2, 2, 2}, false);
        for (int i = 0; i < triggers; ++i) Box("FarZone", FarPlace(i) + glm::vec3(0, 0, 5), {3, 3, 3}, true);
        Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
        avatar->GetTransform().SetPosition({3, 0, 0});
        controller = avatar->AddComponent<Engine::CharacterController>();
        controller->SetCenter({0, 1, 0});
        listener = avatar->AddComponent<Listener>();
        for (int i = 0; i < 30; ++i) Frame();
    }

    static glm::vec3 FarPlace(int i) {
        const float ring = 40.0f + 10.0f * float(i / 32);
        const float angle = float(i % 32) * (6.2831853f / 32.0f);
        return {ring * std::cos(angle), 1.0f, ring * std::sin(angle)};
    }

    Engine::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    void Frame() {
        runtime->Step(FrameDelta);
        const float t = float(++frames) * FrameDelta;
        controller->SimpleMove(glm::vec3(-std::sin(t), 0.0f, std::cos(t)) * 3.0f);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    Engine::CharacterController* controller = nullptr;
    Listener* listener = nullptr;
    long long frames = 0;
};

void Run(benchmark::State& state, int boxes, int triggers) {
    Scene scene(boxes, triggers);
    const long long before = BenchAllocations::count.load();
    const long long startFrame = scene.frames;
    for (auto _ : state) scene.Frame();
    const long long frames = scene.frames - startFrame;
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    if (!scene.controller->IsGrounded()) state.SkipWithError("the character fell through the ground");
    if (scene.listener->heard == 0) state.SkipWithError("the character met no trigger");
    if (allocations != 0) state.SkipWithError("the steady-state physics frame allocated");
}

void BM_CharacterAmongBoxes(benchmark::State& state) { Run(state, int(state.range(0)), 0); }
BENCHMARK(BM_CharacterAmongBoxes)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CharacterAmongTriggers(benchmark::State& state) { Run(state, 0, int(state.range(0))); }
BENCHMARK(BM_CharacterAmongTriggers)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The target: 1,000 static boxes and 200 triggers, 5 colliders near.
void BM_CharacterAmong1000BoxesAnd200Triggers(benchmark::State& state) { Run(state, 1000, 200); }
BENCHMARK(BM_CharacterAmong1000BoxesAnd200Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
