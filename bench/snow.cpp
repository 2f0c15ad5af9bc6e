// The instanced snow of an E1-sized patch: 5,000 tiles in batches of 32 x 32
// cells, regrowth on, and 0, 1 or 8 destroyers walking circles through it.
// One controller step (regrowth, flattening, uploads, culling and draws) per
// iteration; the counters give the heap allocations and the bytes uploaded
// per frame. Target: under 100 us a frame with 8 destroyers, no allocation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/FrameServices.h"
#include "platform/assets/DataAsset.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

namespace {

using Tundralis::Gameplay::DestructibleManyMeshController;
using Tundralis::Gameplay::MeshDestroyer;

// Also written as the count at the head of the data, so the header and the number of matrices
// after it always agree.
constexpr int Tiles = 5000;
constexpr float Delta = 1.0f / 90.0f;

// Builds the snow, its camera and its walkers in one runtime, and moves them on by a frame per
// call.
struct Scene {
    explicit Scene(int destroyers) {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        // From 12 up, a view pitched down by 60 degrees meets the ground 12 / tan 60, about 6.9,
        // further on. Starting at z = -7 it looks almost exactly at the origin, where the walkers
        // circle.
        cameraObject->GetTransform().SetPosition({0, 12, -7});
        cameraObject->GetTransform().SetRotation(Engine::Math::Euler({60, 0, 0}));
        camera = cameraObject->AddComponent<Engine::Camera>();
        // 71 x 71 tiles of 0.65 m around the origin.
        std::vector<std::uint8_t> bytes(4);
        // The data is a 4-byte count followed by one 64-byte matrix per tile: 4 + 5000 * 64 =
        // 320,004 bytes.
        const std::int32_t count = Tiles;
        std::memcpy(bytes.data(), &count, 4);
        for (int i = 0; i < Tiles; ++i) {
            glm::mat4 matrix(1.0f);
            // glm stores columns, so column 3 is the translation. Tile 0 lies at x = z = -22.75;
            // the last row holds only 30 tiles, as 5000 = 70 * 71 + 30.
            matrix[3] = glm::vec4((i % 71 - 35) * 0.65f, 0.0f, (i / 71 - 35) * 0.65f, 1.0f);
            const size_t at = bytes.size();
            // The offset is taken before growing and data() asked again after it, since resize may
            // move the buffer.
            bytes.resize(at + 64);
            std::memcpy(bytes.data() + at, &matrix, 64);
        }
        auto* object = Engine::GameObject::Create("Snow");
        object->SetActive(false);
        snow = object->AddComponent<DestructibleManyMeshController>();
        // The bytes are moved into the asset, so the local vector must not be used after this.
        snow->SetDataFile(std::make_shared<const Engine::DataAsset>("snow", std::move(bytes)));
        snow->SetMesh(std::make_shared<const Engine::Mesh>("Tile"));
        snow->SetCamera(camera);
        object->SetActive(true);
        for (int i = 0; i < destroyers; ++i) {
            auto* destroyer = Engine::GameObject::Create("Destroyer")->AddComponent<MeshDestroyer>();
            destroyer->sqrRadius = 1.0f;
            walkers.push_back(destroyer);
            snow->RegisterDestroyer(destroyer);
        }
    }
    // Eight walkers start about 45 degrees apart on circles of radius 5 to 12, well inside the
    // patch. A round takes about 314 frames, and the outermost walker covers 0.24 a frame.
    void Frame() {
        angle += 0.02f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float a = angle + static_cast<float>(i) * 0.785f;
            walkers[i]->GetTransform()->SetPosition({std::cos(a) * (5.0f + i), 0.0f, std::sin(a) * (5.0f + i)});
        }
        // The controller is stepped directly, not through the runtime, so other per-frame work
        // stays out of the time.
        snow->Step(Delta);
    }
    // Declared first and so destroyed last. The pointers below are not owned here.
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Camera* camera = nullptr;
    DestructibleManyMeshController* snow = nullptr;
    std::vector<MeshDestroyer*> walkers;
    float angle = 0.0f;
};

void BM_SnowFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    // Lets first-use allocations happen before the counts start; the graphics statistics are reset
    // after it for the same reason.
    for (int i = 0; i < 30; ++i) scene.Frame();
    const long long before = BenchAllocations::count.load();
    Engine::Graphics::ResetStats();
    long long frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    // Taken before any counter is set, because adding entries to the counters allocates too.
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_frame"] = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["uploaded_bytes_per_frame"] =
        frames ? double(Engine::Graphics::Counted().uploadedBytes) / double(frames) : 0.0;
    state.counters["draws_per_frame"] = frames ? double(Engine::Graphics::Counted().draws) / double(frames) : 0.0;
    state.counters["tiles"] = scene.snow->TileCount();
    if (allocations != 0) state.SkipWithError("the steady-state snow frame allocated");
}
BENCHMARK(BM_SnowFrame)->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
