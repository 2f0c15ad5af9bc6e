// One target search of the automatic gathering with three held tools among
// 500 destructibles, a few of them in front of the avatar: the axe and the
// shovel find nothing of their kind, the flamethrower finds its targets and
// starts. No heap allocation once running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "items/catalogue/FlamethrowerItemSettings.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "platform/FrameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/FlameThrower.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/ShovelTool.h"

namespace {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;

// Measures how long one search takes and reports an error if it touches the heap. World assembles
// the avatar, trees, tools and model once; Search then resets the model, moves a hand-driven clock
// forward and updates. The tools, the model and the clock refer to other members of the same
// World, so the order of construction matters.
GatheringToolTypeSettings Kind(GatheringToolType type, float distance) {
    GatheringToolTypeSettings settings;
    settings.Type = type;
    settings.RaycastDistance = distance;
    settings.CastAngle = 90.0f;
    settings.DealsAoeDamage = false;
    return settings;
}

struct World {
    World() {
        runtime = std::make_unique<Engine::Runtime>(".");
        Engine::InstallFrameServices(*runtime);
        runtime->CreateScene("Bench");
        // The order here gives the indices used below: 0 for the axe, 1 for the shovel, 2 for the
        // flamethrower. The tools get pointers to these entries, so the list must be set before
        // they are built.
        tools.Set({}, {Kind(GatheringToolType::Main, 3.0f), Kind(GatheringToolType::Shovel, 2.5f),
                       Kind(GatheringToolType::Flamethrower, 2.0f)});
        axeSettings.SetType(GatheringToolType::Main);
        shovelSettings.SetType(GatheringToolType::Shovel);
        flameSettings.SetType(GatheringToolType::Flamethrower);
        const auto& kinds = tools.SettingsForTypes();
        axe = std::make_unique<GatheringTool>(axeSettings, &kinds[0], nullptr, 1, 1, true, false);
        shovel = std::make_unique<ShovelTool>(shovelSettings, &kinds[1], 1, 1, true, false);
        flame = std::make_unique<FlameThrower>(flameSettings, &kinds[2], 1, 1, true, false);
        auto* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Health>()->Init(100.0f);
        character = avatar->AddComponent<Character>();
        // Five in front of the avatar, the rest on rings further away.
        for (int i = 0; i < 500; ++i) {
            const bool near = i < 5;
            // Near trees fan out at -0.6, -0.3, 0, 0.3 and 0.6 radians, at most about 34 degrees
            // off the z axis. The others are spaced 9 degrees apart.
            const float angle = near ? (float(i) - 2.0f) * 0.3f : float(i % 40) * (6.2831853f / 40.0f);
            // At 1.5 the near trees are within all three cast distances, the shortest being 2.
            // Integer division puts up to 40 trees on a ring: tree 45 lands at distance 11, tree
            // 499 at 22, far past the longest cast of 3.
            const float distance = near ? 1.5f : 10.0f + float(i / 40);
            Destructible(i, {distance * std::sin(angle), 0.0f, distance * std::cos(angle)});
        }
        CharacterGatheringModel::Collaborators collaborators;
        collaborators.character = character;
        collaborators.toolSettings = &tools;
        collaborators.destructibleLayerMask = 1 << CharacterGatheringModel::DestructibleLayer;
        // Captures this, so the World must stay at one address while the model uses its clock.
        collaborators.clock = [this] { return now; };
        model = std::make_unique<CharacterGatheringModel>(collaborators);
        model->SetTool(*axe);
        model->SetTool(*shovel);
        model->SetTool(*flame);
        runtime->Step(1.0f / 90.0f);
    }

    void Destructible(int i, glm::vec3 position) {
        auto* object = Engine::GameObject::Create("Tree");
        // Kept inactive while it is put together, so it goes active with its layer, collider,
        // health, guid and required tool already set.
        object->SetActive(false);
        object->SetLayer(CharacterGatheringModel::DestructibleLayer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 3.0f, 0.4f});
        object->AddComponent<Health>()->Init(100.0f);
        auto* tree = object->AddComponent<DestructibleObject>();
        tree->SetGuid("tree-" + std::to_string(i));
        tree->SetRequiredGatheringTool(GatheringToolType::Flamethrower);
        object->SetActive(true);
    }

    // One search: the loop is idle and the cooldown has passed.
    void Search() {
        model->InterruptGathering();
        now += CharacterGatheringModel::ConeCastCooldown;
        model->Update();
    }

    // Members are destroyed in reverse order: the model goes before the tools and settings it was
    // given, and the runtime goes last.
    std::unique_ptr<Engine::Runtime> runtime;
    GatheringToolsSettings tools;
    Tundralis::MainToolItemSettings axeSettings;
    Tundralis::ShovelToolItemSettings shovelSettings;
    Tundralis::FlamethrowerItemSettings flameSettings;
    std::unique_ptr<GatheringTool> axe;
    std::unique_ptr<ShovelTool> shovel;
    std::unique_ptr<FlameThrower> flame;
    Character* character = nullptr;
    std::unique_ptr<CharacterGatheringModel> model;
    float now = 1.0f;
};

void BM_SearchWithThreeToolsAmong500Destructibles(benchmark::State& state) {
    World world;
    // The first search runs uncounted, so what is set up once does not show as an allocation.
    world.Search();
    const long long before = BenchAllocations::count.load();
    for (auto _ : state) world.Search();
    const long long allocations = BenchAllocations::count.load() - before;
    state.counters["allocs_per_search"] =
        state.iterations() ? double(allocations) / double(state.iterations()) : 0.0;
    if (world.model->ToolInUse() != world.flame.get()) state.SkipWithError("the flamethrower found no target");
    // Tests the raw total, as an average could hide a lone allocation: one in 100000 searches
    // reads as 0.00001.
    if (allocations != 0) state.SkipWithError("a search allocated");
}
BENCHMARK(BM_SearchWithThreeToolsAmong500Destructibles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
