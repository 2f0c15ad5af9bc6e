// One riding frame of the expedition ride on a 200-knot winding path: the
// speed profile and corner test, the corridor, placement and trailer turn,
// switch points, the vehicle's speed effects and engine sounds, and the
// drive-through test every 0.1 s among colliders along the road. Time per
// frame and heap allocations per steady-state frame (must be zero).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DriveVehicleEffects.h"
#include "expeditions/driving/DriveVehicleSounds.h"
#include "expeditions/driving/DrivingSpline.h"
#include "platform/FrameServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"

namespace {

using namespace Tundralis::Gameplay;

constexpr int KnotCount = 200;

void BM_RidingFrame(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-driving";
    std::filesystem::create_directories(root);
    {
        Engine::Runtime runtime(root);
        Engine::InstallFrameServices(runtime);
        runtime.CreateScene("Bench");
        Engine::LayerMask::Set({{"Default", 0}});

        Engine::GameObject* object = Engine::GameObject::Create("Snowmobile");
        object->AddComponent<DriveVehicleAnimations>();
        auto* effects = object->AddComponent<DriveVehicleEffects>();
        Engine::GameObject* general = Engine::GameObject::Create("General", &object->GetTransform());
        general->AddComponent<Engine::ParticleSystem>();
        auto* dust = Engine::GameObject::Create("Dust", &object->GetTransform())->AddComponent<Engine::ParticleSystem>();
        auto* pileUp = Engine::GameObject::Create("PileUp", &object->GetTransform())->AddComponent<Engine::ParticleSystem>();
        effects->SetParts(general, dust, pileUp);
        object->SetActive(false);
        auto* sounds = object->AddComponent<DriveVehicleSounds>();
        for (const char* name : {"Idle", "Rev", "Steer", "Sled", "Wind"})
            Engine::GameObject::Create(name, &object->GetTransform())->AddComponent<Engine::AudioSource>();
        (void)sounds;
        auto* vehicle = object->AddComponent<DriveVehicle>();
        object->SetActive(true);

        auto* path = Engine::GameObject::Create("Path")->AddComponent<DrivingSpline>();
        path->SetVehicle(vehicle);
        std::vector<glm::vec3> points;
        std::vector<float> offsets;
        std::vector<float> switches;
        for (int k = 0; k < KnotCount; ++k) {
            points.push_back({float(k) * 6.0f, 2.0f * std::sin(float(k) * 0.3f), 15.0f * std::sin(float(k) * 0.11f)});
            offsets.push_back(2.0f + float(k % 3));
            if (k % 20 == 10) switches.push_back(float(k) + 0.5f);
        }
        path->BuildPath(points, {0}, offsets, switches);
        // Colliders beside the road every 12 units, in reach of the drive-through sphere.
        for (int k = 0; k < KnotCount; k += 2) {
            auto* box = Engine::GameObject::Create("Rock")->AddComponent<Engine::BoxCollider>();
            box->SetSize({1, 1, 1});
            box->GetTransform()->SetPosition(points[static_cast<size_t>(k)] + glm::vec3(0.0f, 0.0f, 2.0f));
        }

        // The last marker's leg runs to the path end; each end starts the path again.
        auto restart = [path] {
            path->Deactivate();
            path->InitializeDrivingSpline(0.0f);
            path->Activate();
        };
        path->InitializeDrivingSpline(0.0f);
        path->Activate();
        Engine::Subscription stop(path->OnStop, [&restart] { restart(); });

        long long frame = 0;
        auto step = [&] {
            ++frame;
            const float x = std::sin(float(frame) * 0.01f);
            path->IsEngaged = (frame / 200) % 2 == 0;
            runtime.Step(1.0f / 90.0f);
            path->ApplyInput(glm::vec2(x, 0.5f));
            path->ApplyLeanAnimation(x, 0.5f);
        };
        // Warm-up: a whole pass of the path and a restart grow every list once.
        for (int i = 0; i < 30000; ++i) step();

        BenchAllocations::RunSteadyFrames(state, step, "the steady-state riding frame allocated");
        state.counters["knots"] = benchmark::Counter(double(KnotCount));
        Engine::LayerMask::Set({});
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RidingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
