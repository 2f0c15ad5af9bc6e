// The expedition run's chunks: loading one chunk (instantiating its template,
// PreInit, Init registering its 50 destructibles, then its navigation-mesh
// load and update batch) in microseconds; and one riding frame with three
// chunks placed: time per frame and heap allocations per steady-state frame
// (must be zero).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSpline.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/models/IModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "world/navigation/PathFindModel.h"

namespace {

using namespace Tundralis::Gameplay;

// Sets both the number of crates written to the template and the "objects" counter.
constexpr int ObjectsPerChunk = 50;

// The models a chunk asks for: the path-finding model only.
class ChunkModels : public Tundralis::IModelsHolder {
public:
    // Keeps a reference only, so the path-finding model must outlive this holder.
    explicit ChunkModels(PathFindModel& pathFind) : _pathFind(pathFind) {}
    Tundralis::IModel* GetModelByType(std::type_index type, bool) override {
        // Matches the exact type: asking for a base class or another model gives null. The second
        // argument makes no difference.
        return type == std::type_index(typeid(PathFindModel)) ? &_pathFind : nullptr;
    }
    bool HasModelOfType(std::type_index type) const override { return type == std::type_index(typeid(PathFindModel)); }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {&_pathFind}; }
    float GetProgress() const override { return 1.0f; }

private:
    PathFindModel& _pathFind;
};

// An adventure chunk of 50 destructibles in a row along +z.
std::filesystem::path WriteChunkTemplate(const std::string& name) {
    // The two benchmarks pass different names, so each has its own folder, which ~ChunkWorld
    // deletes.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(root / "templates");
    std::string children;
    for (int i = 0; i < ObjectsPerChunk; ++i) {
        // Crates stand 0.4 apart at x = 2: crate 3 is at z = 1.2 and crate 49 at z = 19.6, so a
        // row ends before the next chunk when chunks are placed 20 apart. The guids differ within
        // one chunk but repeat in every instance of the template.
        children += std::string(i ? "," : "") + R"({"name": "Crate)" + std::to_string(i) + R"(", "position": [2, 0, )" +
                    std::to_string(i * 0.4f) +
                    R"(], "components": [{"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 40}},
                     {"$type": "Tundralis.Gameplay.DestructibleObject", "fields": {"_guid": "crate-)" +
                    std::to_string(i) + R"("}}]})";
    }
    // "_stopPoint" names the empty "Stop" child, which comes first in the children list; the comma
    // after it is already in this text, so the crates' own text starts without one.
    std::ofstream(root / "templates" / "Chunk.json")
        << R"({"name": "Chunk", "components": [{"$type": "Tundralis.Gameplay.AdventureChunk", "fields": {"_stopPoint": "Stop"}}],
              "children": [{"name": "Stop", "components": []}, )"
        << children << "]}";
    return root;
}

void Register() {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::RegisterPlayerTypes(types);
    RegisterExpeditionsTypes(types);
}

// A bench world over the chunk template: the runtime, the path-finding model
// the chunks register with, an empty adventure config; quiet logs, as the
// bench scene has no navigation graph and the model says so at every load.
struct ChunkWorld {
    // Relies on member order: root is declared before runtime, so the template is on disk and the
    // runtime is running before the path-finding model is made. The template itself is loaded in
    // the body, once Start has registered the types it names.
    explicit ChunkWorld(const std::string& name) : root(WriteChunkTemplate(name)), runtime(Start(root)) {
        chunkTemplate = &runtime->LoadTemplate("Chunk");
        Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
    }
    // Static because it runs in the initialiser list, before the members after runtime exist.
    static std::unique_ptr<Engine::Runtime> Start(const std::filesystem::path& root) {
        Register();
        auto runtime = std::make_unique<Engine::Runtime>(root);
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        return runtime;
    }
    // The holder refers to the path-finding model, so it goes first, then the model, then the
    // runtime, and the folder last. Left to the default member destruction, the runtime would
    // still be alive when the folder is deleted. The log level is set to Info, whatever it was
    // before.
    ~ChunkWorld() {
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
        models.reset();
        pathFind.reset();
        runtime.reset();
        std::filesystem::remove_all(root);
    }
    // Positions the chunk before PreInit and stops there; Init is left to the caller, which needs
    // it for only some chunks.
    AdventureChunk* Place(float z) const {
        Engine::GameObject* object = Engine::Instantiate(*chunkTemplate);
        object->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, z));
        auto* chunk = object->GetComponent<AdventureChunk>();
        chunk->PreInit(*models);
        return chunk;
    }

    std::filesystem::path root;
    std::unique_ptr<Engine::Runtime> runtime;
    // The path-finding model is built over this object, so it has to be declared first.
    Tundralis::ScenesModel scenes{nullptr};
    std::unique_ptr<PathFindModel> pathFind = std::make_unique<PathFindModel>(scenes);
    std::unique_ptr<ChunkModels> models = std::make_unique<ChunkModels>(*pathFind);
    AdventureChunkConfig config;
    const Engine::Template* chunkTemplate = nullptr;
};

void BM_LoadChunk(benchmark::State& state) {
    ChunkWorld world("tundralis-bench-chunk-load");
    long long frames = 0;
    for (auto _ : state) {
        AdventureChunk* chunk = world.Place(0.0f);
        chunk->Init(*world.models, &world.config);
        // The task does nothing towards the load until Start; the loop then steps the runtime
        // until it completes. Those frames are inside the measured time. A task that finishes
        // within Start adds no frame.
        Engine::Task<void> navmesh = chunk->LoadNavmeshAsync();
        navmesh.Start();
        while (!navmesh.IsCompleted()) {
            world.runtime->Step(1.0f / 90.0f);
            ++frames;
        }
        // Taking the chunk down is not measured, and its one frame is not added to the frame
        // count. DeInit comes first, while the object still exists.
        state.PauseTiming();
        chunk->DeInit(*world.models);
        Engine::Destroy(chunk->GetGameObject());
        world.runtime->Step(1.0f / 90.0f);
        state.ResumeTiming();
    }
    state.counters["objects"] = benchmark::Counter(double(ObjectsPerChunk));
    // Gives 0 instead of dividing by zero when no iteration ran.
    state.counters["frames_per_load"] =
        benchmark::Counter(state.iterations() ? double(frames) / double(state.iterations()) : 0.0);
}
BENCHMARK(BM_LoadChunk)->Unit(benchmark::kMicrosecond);

void BM_RidingFrameThroughThreeChunks(benchmark::State& state) {
    ChunkWorld world("tundralis-bench-chunk-ride");
    std::vector<AdventureChunk*> chunks;
    // The chunks stand at z = 0, 20 and 40. Place only pre-initialises them; the middle one alone
    // also gets Init.
    for (int c = 0; c < 3; ++c) chunks.push_back(world.Place(20.0f * float(c)));
    chunks[1]->Init(*world.models, &world.config);

    auto* vehicle = Engine::GameObject::Create("Snowmobile")->AddComponent<DriveVehicle>();
    auto* path = Engine::GameObject::Create("Path")->AddComponent<DrivingSpline>();
    path->SetVehicle(vehicle);
    std::vector<glm::vec3> points;
    // 61 points one unit apart, a straight line from z = 0 to z = 60 that runs past all three
    // chunk origins.
    for (int k = 0; k <= 60; ++k) points.emplace_back(0.0f, 0.0f, float(k));
    path->BuildPath(points, {0}, {3.0f}, {19.5f, 39.5f});
    // One leg to the path end; each end starts the path again.
    auto restart = [path] {
        // The path is stopped before it is put back to its start and switched on again. The same
        // steps serve the first start and each later one.
        path->Deactivate();
        path->InitializeDrivingSpline(0.0f);
        path->Activate();
    };
    restart();
    // Holds the restart lambda by reference, so it is declared after it and goes away first; both
    // go before the world that owns the path.
    Engine::Subscription stop(path->OnStop, [&restart] { restart(); });
    auto step = [&world] { world.runtime->Step(1.0f / 90.0f); };
    // 5000 frames of 1/90 s are about 55 seconds of riding, run before any allocation is counted.
    for (int i = 0; i < 5000; ++i) step();

    BenchAllocations::RunSteadyFrames(state, step, "the steady-state riding frame with three chunks allocated");
    state.counters["chunks"] = benchmark::Counter(3.0);
    // Done here because the models are still alive; they are destroyed with the world when the
    // function returns.
    for (AdventureChunk* chunk : chunks) chunk->DeInit(*world.models);
}
BENCHMARK(BM_RidingFrameThroughThreeChunks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
