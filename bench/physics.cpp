// A walking character controller among static boxes and triggers: one frame
// (the physics step and a SimpleMove) per iteration. Only a handful of the
// colliders are near the character, so the growth with the far ones shows
// what the broad phase saves. No heap allocation once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/camera/Ray.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsWorld.h"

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

// A long ray across a field of boxes: 1,400 units aslant over 1,000 by
// 1,000, the boxes at seeded places. BM_LongRaycast is the whole cast (into a
// fixed buffer); BM_LongRayCandidates the broad phase alone, by the walk
// along the ray's cells (walk:1) or by its whole box (walk:0, as rays were
// gathered before), with the candidates found per ray.
struct Field {
    explicit Field(int boxes) {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        std::uint32_t seed = 7;
        auto next = [&seed](float low, float high) {
            seed = seed * 1664525u + 1013904223u;
            return low + (high - low) * float(seed >> 8) / 16777216.0f;
        };
        for (int i = 0; i < boxes; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("Box");
            object->GetTransform().SetPosition({next(-500, 500), next(0, 2), next(-500, 500)});
            object->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
        }
        runtime->Step(FrameDelta);
    }
    std::unique_ptr<Engine::Runtime> runtime;
    const glm::vec3 origin{-500.0f, 1.0f, -480.0f};
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.0f, 0.97f));
    const float distance = 1400.0f;
};

void BM_LongRaycast(benchmark::State& state) {
    Field field(int(state.range(0)));
    Engine::RaycastHit hits[16];
    const Engine::Ray ray(field.origin, field.direction);
    long long found = Engine::Physics::RaycastNonAlloc(ray, hits, field.distance);  // the candidate list grows once
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) found += Engine::Physics::RaycastNonAlloc(ray, hits, field.distance);
    state.counters["hits"] = double(found) / double(state.iterations() + 1);
    state.counters["allocs_per_cast"] = double(BenchAllocations::count.load() - before) / double(state.iterations());
}
BENCHMARK(BM_LongRaycast)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_LongRayCandidates(benchmark::State& state) {
    Field field(int(state.range(0)));
    Engine::PhysicsWorld& world = *Engine::PhysicsWorld::Current();
    const bool walk = state.range(1) != 0;
    const glm::vec3 end = field.origin + field.direction * field.distance;
    const Engine::ColliderBounds box{glm::min(field.origin, end), glm::max(field.origin, end)};
    std::size_t candidates = 0;
    for (auto _ : state) {
        const auto& found = walk ? world.GatherAlong(field.origin, field.direction, field.distance, 0.0f, true)
                                 : world.Gather(box, true);
        candidates += found.size();
    }
    state.counters["candidates"] = double(candidates) / double(state.iterations());
}
BENCHMARK(BM_LongRayCandidates)
    ->ArgNames({"boxes", "walk"})
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Controllers among the boxes: `controllers` characters stand far out on the
// grid round 1,000 boxes while ten short rays are cast by the origin each
// iteration (none of them near a controller). Only the rays are timed (the
// world's step costs each controller its own trigger test): what a ray
// costs should not grow with the controllers outside its cells.
void BM_RaysAmongControllers(benchmark::State& state) {
    const int controllers = int(state.range(0));
    Scene scene(1000, 0);
    for (int i = 0; i < controllers; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Npc");
        object->GetTransform().SetPosition(Scene::FarPlace(i) + glm::vec3(0, 0, -5));
        object->AddComponent<Engine::CharacterController>()->SetCenter({0, 1, 0});
    }
    for (int i = 0; i < 3; ++i) scene.Frame();
    Engine::RaycastHit hits[8];
    long long found = 0;
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) {
        for (int r = 0; r < 10; ++r) {
            const float angle = float(r) * 0.6283185f;
            const Engine::Ray ray({0.0f, 0.5f, 0.0f}, {std::cos(angle), 0.0f, std::sin(angle)});
            found += Engine::Physics::RaycastNonAlloc(ray, hits, 8.0f);
        }
    }
    state.counters["hits_per_ray"] = double(found) / double(state.iterations() * 10);
    state.counters["allocs_per_frame"] = double(BenchAllocations::count.load() - before) / double(state.iterations());
    if (found == 0) state.SkipWithError("the rays met nothing");
}
BENCHMARK(BM_RaysAmongControllers)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
