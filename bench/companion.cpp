// The dog's costs: a following dog (the shipped template with its tree, the
// state machine's tick, the 2 m reach scan, the head sight cone limiter and
// the mover on a flat navigation mesh) per frame with its heap allocations in
// steady state (there must be none); and the visual layers baker merging a
// base of 40,000 vertices with two accessories of 10,000 (60,000 in all),
// cold and again from its re-pose cache, with the most heap it holds at once;
// and the scavenge sends' blocked test over 50 loot caches with the HUD
// button's view model listening (49 caches off the mesh, the last in reach:
// every cache is tried).
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "bench/AllocationCounter.h"
#include "bench/ShippedWolfGround.h"
#include "bench/SteadyFrames.h"
#include "combat/enemies/VisualLayer.h"
#include "companion/Companion.h"
#include "companion/scavenge/CompanionGoToScavengeModel.h"
#include "companion/scavenge/LootCacheUpgradableBehaviour.h"
#include "companion/ui/DogScavengeButtonViewModel.h"
#include "companion/VisualLayersBaker.h"
#include "companion/config/CompanionConfig.h"
#include "framework/TypeExtensions.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/character/Character.h"
#include "spine/models/IModelsHolder.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedDogTypes.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "spine/spawn/LootCache.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/UpgradableObjectLevel.h"
#include "world/ICompanionsSpawnModel.h"

namespace {

using namespace Tundralis;
using namespace Tundralis::Gameplay;
using Tundralis::Gameplay::Companion::Companion;
using Tundralis::Gameplay::Companion::CompanionConfig;

constexpr float kDelta = 1.0f / 90.0f;

// Every class the shipped dog template names, and the loot caches' upgradables.
void RegisterTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    if (types.Contains("Tundralis.Gameplay.Companion.Companion")) return;
    Tests::RegisterShippedDogTypes(types);
    RegisterUpgradesTypes(types);
}

// The avatar walks a circle of 6 m around the origin, a quarter turn every
// 8 s (about 1.2 m/s), and the shipped dog follows it on the floor's mesh.
struct FollowingDog {
    FollowingDog() : runtime(TUNDRALIS_CONTENT_DIR) {
        RegisterTypes();
        BenchWolves::UseGameLayers(TUNDRALIS_CONTENT_DIR);
        Engine::InstallFrameServices(runtime);
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        BenchWolves::MakeFloorWithNavigationMesh(runtime, kDelta);
        avatar = BenchWolves::MakeAvatar(100.0f);
        Place(0.0f);
        dog = Engine::Instantiate(runtime.LoadTemplate("DogCompanion"))->GetComponent<Companion>();
        dog->GetTransform()->SetPosition({4.0f, 0.0f, 0.0f});
        dog->GetGameObject()->SetActive(true);
        dog->Init(avatar, &config);
        dog->SetIsReady(true);
        dog->SetActiveBehaviourTree(true);
    }
    void Place(float seconds) {
        const float angle = seconds * 0.1963495f;  // pi/16 a second
        avatar->GetTransform()->SetPosition({6.0f * std::cos(angle), 0.0f, 6.0f * std::sin(angle)});
    }
    void Step() {
        elapsed += kDelta;
        Place(elapsed);
        runtime.Step(kDelta);
    }
    float Distance() const {
        return glm::length(avatar->GetTransform()->GetPosition() - dog->GetTransform()->GetPosition());
    }

    Engine::Runtime runtime;
    Character* avatar = nullptr;
    CompanionConfig config;
    Companion* dog = nullptr;
    float elapsed = 0.0f;
};

void BM_FollowingDog(benchmark::State& state) {
    FollowingDog world;
    auto step = [&] { world.Step(); };
    // Twenty seconds: the tree has chosen to follow and the mover keeps re-planning.
    for (int i = 0; i < 1800; ++i) step();
    double distances = 0.0;
    double frames = 0.0;
    glm::vec3 last = world.dog->GetTransform()->GetPosition();
    double walked = 0.0;
    auto measured = [&] {
        step();
        distances += static_cast<double>(world.Distance());
        frames += 1.0;
        const glm::vec3 at = world.dog->GetTransform()->GetPosition();
        walked += static_cast<double>(glm::length(at - last));
        last = at;
    };
    BenchAllocations::RunSteadyFrames(state, measured, "heap allocation in steady state");
    // The dog keeps up: its mean distance to the avatar and how fast it walked.
    state.counters["mean_distance_m"] = frames > 0.0 ? distances / frames : 0.0;
    state.counters["dog_m_per_s"] = frames > 0.0 ? walked / (frames * static_cast<double>(kDelta)) : 0.0;
    if (const auto* machine = world.dog->GetStateMachine())
        if (const auto type = machine->GetCurrentStateType()) state.SetLabel(Brask::TypeExtensions::GetName(*type));
}

BENCHMARK(BM_FollowingDog)->Unit(benchmark::kMicrosecond);

// The spawned dog, as the companions' spawn model gives it.
class SpawnedDog : public ModelBase, public ICompanionsSpawnModel {
public:
    explicit SpawnedDog(Companion* dog) : _dog(dog) {}
    ICompanionControl* GetCompanion(FriendshipableObjectId) override { return _dog; }

private:
    Companion* _dog;
};

// A buried four-state cache at `at` with its loot behaviour and digging spot.
StateChangableObjectEntity* MakeCache(IModelsHolder& models, const glm::vec3& at) {
    Engine::GameObject* root = Engine::GameObject::Create("Cache");
    root->SetActive(false);
    root->GetTransform().SetPosition(at);
    std::vector<UpgradableObjectLevel*> levels;
    for (int i = 0; i < 4; ++i) {
        auto* level = Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform());
        level->SetActive(i == 0);
        levels.push_back(level->AddComponent<UpgradableObjectLevel>());
    }
    auto* digging = Engine::GameObject::Create("DigSpot", &root->GetTransform());
    auto* loot = root->AddComponent<LootCacheUpgradableBehaviour>();
    auto* cache = root->AddComponent<StateChangableObjectEntity>();
    cache->SetStates(levels);
    cache->SetBehaviourObject(root);
    cache->SetParentObject(root);
    cache->SetUpgradableIdValue(UpgradableObjectId::DiggableLootCache);
    cache->SetSpawnableType(typeid(EntitiesSpawnSystem::LootCache));
    loot->SetUp(cache, nullptr, &digging->GetTransform(), &digging->GetTransform(), nullptr);
    root->SetActive(true);
    cache->InjectAndInit(models);
    loot->LootCacheSpawned();
    return cache;
}

struct FiftyCaches {
    FiftyCaches() : spawned(world.dog) {
        SceneObjectsRegistry::Clear();
        models.Add(spawned);
        for (int i = 0; i < 49; ++i) entities.push_back(MakeCache(models, {80.0f, 0.0f, static_cast<float>(i)}));
        entities.push_back(MakeCache(models, {0.0f, 0.0f, 8.0f}));
        scavenge = std::make_unique<Tundralis::Gameplay::Companion::CompanionGoToScavengeModel>(models);
        scavenge->SetLiveEntities([this] { return &entities; });
        models.Add(*scavenge);
        scavenge->RefreshLootCaches();
        button = std::make_unique<Tundralis::Gameplay::Companion::DogScavengeButtonViewModel>(models, false);
    }
    ~FiftyCaches() {
        button->Dispose();
        scavenge->Dispose();
    }

    FollowingDog world;
    SpawnedDog spawned;
    Tests::ModelsByType models;  // what the scavenge sends look up, by the type each was added under
    std::vector<EntitiesSpawnSystem::ISpawnableEntity*> entities;
    std::unique_ptr<Tundralis::Gameplay::Companion::CompanionGoToScavengeModel> scavenge;
    std::unique_ptr<Tundralis::Gameplay::Companion::DogScavengeButtonViewModel> button;
};

void BM_IsScavengeBlockedOverFiftyCaches(benchmark::State& state) {
    FiftyCaches caches;
    for (int i = 0; i < 90; ++i) caches.world.Step();
    // One blocked test, raised to the button's view model as the model's re-evaluations do.
    auto check = [&] { caches.scavenge->ValidateScavengePossibility(); };
    BenchAllocations::RunSteadyFrames(state, check, "heap allocation in a blocked test");
    const bool blocked = caches.scavenge->IsScavengeBlocked();
    state.counters["caches"] = static_cast<double>(caches.scavenge->LootCaches() ? caches.scavenge->LootCaches()->size() : 0);
    state.counters["blocked"] = blocked ? 1.0 : 0.0;
}

BENCHMARK(BM_IsScavengeBlockedOverFiftyCaches)->Unit(benchmark::kMicrosecond);

// A skinned grid of `vertices` vertices (two triangles a cell), every vertex on one of `bones` bones.
std::shared_ptr<Engine::Mesh> Grid(const std::string& name, int vertices, int bones, float height) {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    const int side = static_cast<int>(std::sqrt(static_cast<float>(vertices)));
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<Engine::BoneWeight> weights;
    for (int i = 0; i < vertices; ++i) {
        const int x = i % side, z = i / side;
        positions.emplace_back(0.01f * static_cast<float>(x), height, 0.01f * static_cast<float>(z));
        normals.emplace_back(0.0f, 1.0f, 0.0f);
        uv.emplace_back(static_cast<float>(x) / static_cast<float>(side), static_cast<float>(z) / static_cast<float>(side));
        weights.push_back(Engine::BoneWeight{i % bones, (i + 1) % bones, 0, 0, 0.75f, 0.25f, 0, 0});
    }
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z + 1 < side && (z + 1) * side < vertices; ++z)
        for (int x = 0; x + 1 < side; ++x) {
            const auto a = static_cast<std::uint32_t>(z * side + x);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(side), d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uv));
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetBindPoses(std::vector<glm::mat4>(static_cast<std::size_t>(bones), glm::mat4(1.0f)));
    mesh->RecalculateBounds();
    return mesh;
}

// A master armature of twelve bones in a chain, the body's renderer bound to
// them, and the breed and its two accessories as layers over it.
struct BakedDog {
    static constexpr int kBones = 12;
    BakedDog() : runtime(TUNDRALIS_CONTENT_DIR) {
        auto* root = Engine::GameObject::Create("Dog");
        Engine::Transform* parent = &Engine::GameObject::Create("Armature", &root->GetTransform())->GetTransform();
        Engine::Transform* armature = parent;
        std::vector<Engine::Ref<Engine::Transform>> bones;
        std::vector<std::string> names;
        for (int i = 0; i < kBones; ++i) {
            names.push_back("Bone" + std::to_string(i));
            parent = &Engine::GameObject::Create(names.back(), parent)->GetTransform();
            parent->SetLocalPosition({0.0f, 0.1f, 0.05f});
            bones.push_back(parent);
        }
        auto* body = Engine::GameObject::Create("Body", &root->GetTransform());
        renderer = body->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetBones(bones);
        renderer->SetRootBone(bones.front().Get());
        baker = root->AddComponent<VisualLayersBaker>();
        baker->SetUp(armature, renderer);
        auto layer = [&names](const std::string& name, int vertices, float height) {
            VisualLayer made;
            made.Material = std::make_shared<Engine::Material>(nullptr, name + "Material");
            made.Entries.emplace_back(Grid(name, vertices, kBones, height), names);
            return made;
        };
        breed = layer("Dog_Belgian", 40000, 0.0f);
        collar = layer("DogCollarLeather", 10000, 0.5f);
        vest = layer("DogVest01A", 10000, 0.3f);
        layers = {&breed, &collar, &vest};
    }
    void Bake() { baker->Bake(std::span<const VisualLayer* const>(layers.data(), layers.size())); }

    Engine::Runtime runtime;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    VisualLayersBaker* baker = nullptr;
    VisualLayer breed, collar, vest;
    std::vector<const VisualLayer*> layers;
};

void ReportBake(benchmark::State& state, const BakedDog& dog, long long peak) {
    const auto& mesh = *dog.renderer->GetSharedMesh();
    state.counters["vertices"] = static_cast<double>(mesh.VertexCount());
    state.counters["sub_meshes"] = static_cast<double>(mesh.SubMeshCount());
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

// Every bake works out the re-pose deltas afresh.
void BM_BakeBaseAndTwoAccessories(benchmark::State& state) {
    BakedDog dog;
    long long peak = 0;
    for (auto _ : state) {
        dog.baker->ClearCache();
        BenchAllocations::StartPeak();
        dog.Bake();
        peak = std::max(peak, BenchAllocations::StopPeak());
    }
    ReportBake(state, dog, peak);
}

// The same look again: the deltas come from the cache.
void BM_RebakeFromTheCache(benchmark::State& state) {
    BakedDog dog;
    dog.Bake();
    long long peak = 0;
    for (auto _ : state) {
        BenchAllocations::StartPeak();
        dog.Bake();
        peak = std::max(peak, BenchAllocations::StopPeak());
    }
    state.counters["cached_deltas"] = static_cast<double>(dog.baker->CachedDeltaCount());
    ReportBake(state, dog, peak);
}

BENCHMARK(BM_BakeBaseAndTwoAccessories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebakeFromTheCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
