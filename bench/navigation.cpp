// The navigation graph of an E1-sized floor (200 x 200, tiles of 16 m, cells
// of 0.5 m) with a wall and a gate: a path query across the wall, the rebuild
// of the gate's tiles as the gate opens and closes, and a whole scan.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"

namespace {

struct Scene {
    Scene() {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        // Positions are box centres, so this 1 m thick ground has its top at y = 0. The walls span
        // x from -20 to -2 and from 2 to 20, and the gate fills the 4 m between them.
        Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
        Box("WallWest", {-11, 1, -8}, {18, 2, 0.6f});
        Box("WallEast", {11, 1, -8}, {18, 2, 0.6f});
        gate = Box("Gate", {0, 1, -8}, {4, 2, 0.6f})->GetGameObject();
        // Eight columns by five rows, all at z of 20 or more and so clear of the gate. Rock 13 is
        // column 5, row 1: x = 20, z = 35.
        for (int i = 0; i < 40; ++i) Box("Rock", {-80.0f + (i % 8) * 20.0f, 0.5f, 20.0f + (i / 8) * 15.0f}, {2, 1, 2});
        service = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
        Engine::RecastGraphSettings settings;
        settings.forcedBoundsCenter = {0, 0, 0};
        // 208 m is 13 tiles of 16 m and leaves a 4 m margin round the 200 m ground. A tile is 32
        // cells wide.
        settings.forcedBoundsSize = {208, 8, 208};
        settings.tileSize = 16.0f;
        settings.cellSize = 0.5f;
        // The settings go in before the scan that builds the graph from them.
        service->SetGraphSettings(settings);
        runtime->Step(1.0f / 90.0f);
        service->Scan();
    }
    Engine::BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::NavigationService* service = nullptr;
    Engine::GameObject* gate = nullptr;
};

void BM_NavigationPathAcrossTheWall(benchmark::State& state) {
    Scene scene;
    Engine::RecastGraph& graph = *scene.service->Graph();
    std::vector<glm::vec3> corners;
    // Reserved once outside the loop, so queries reuse one buffer instead of timing its growth.
    corners.reserve(256);
    for (auto _ : state) {
        // The gate stays active here and blocks the straight line, so the way round lies past the
        // wall's ends at x = -20 or 20.
        benchmark::DoNotOptimize(graph.FindPath({0, 0, -4}, {0, 0, -12}, corners));
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavigationPathAcrossTheWall)->Unit(benchmark::kMicrosecond);

void BM_NavigationLongPath(benchmark::State& state) {
    Scene scene;
    Engine::RecastGraph& graph = *scene.service->Graph();
    std::vector<glm::vec3> corners;
    corners.reserve(256);
    // The straight line between these corners meets the rock at (-20, 20) and crosses the east
    // wall at x = 8, z = -8.
    for (auto _ : state) benchmark::DoNotOptimize(graph.FindPath({-90, 0, 90}, {90, 0, -90}, corners));
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_NavigationLongPath)->Unit(benchmark::kMicrosecond);

void BM_NavigationGateTileRebuild(benchmark::State& state) {
    Scene scene;
    Engine::RecastGraph& graph = *scene.service->Graph();
    // Repeats the gate's centre and size from Scene, so the two must change together. It is
    // computed once, outside the timing.
    const Engine::NavTileRect rect = graph.GetTouchingTiles(Engine::Bounds({0, 1, -8}, {4, 2, 0.6f}));
    bool open = false;
    for (auto _ : state) {
        // The first iteration opens the gate and the next closes it, so the reported time averages
        // both kinds of rebuild.
        open = !open;
        scene.gate->SetActive(!open);
        graph.RebuildTiles(rect);
    }
    state.counters["tiles"] = rect.Width() * rect.Depth();
}
BENCHMARK(BM_NavigationGateTileRebuild)->Unit(benchmark::kMillisecond);

void BM_NavigationScan(benchmark::State& state) {
    Scene scene;
    // Scene has already scanned once, so each timed scan repeats the work on an existing graph.
    for (auto _ : state) scene.service->Scan();
    state.counters["tiles"] = scene.service->Graph()->BuiltTileCount();
}
BENCHMARK(BM_NavigationScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
