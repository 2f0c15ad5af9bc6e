// Per-frame cost of 100 shipped wolves (content/templates/Wolf.json with its
// tree, animation controller and settings) idling and wandering on a flat
// floor with its navigation mesh, the avatar out of every range: the trees
// tick, destinations are re-planned and followed on the mesh, every wolf
// scans for interactables and checks its climb links, and the animation
// parameters are written. Heap allocations are counted in steady state (there
// must be none).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/ShippedWolfGround.h"
#include "bench/SteadyFrames.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/FrameServices.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "world/RegisterWorldTypes.h"

namespace {

using namespace Tundralis;
using namespace Tundralis::Gameplay;
using namespace Tundralis::Gameplay::Enemies;

constexpr float kDelta = 1.0f / 90.0f;

void RegisterTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    if (types.Contains("Tundralis.Gameplay.Enemies.Wolf")) return;
    Engine::RegisterPlatformBtTypes(types);
    Engine::RegisterPlatformPhysicsTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Engine::RegisterPlatformNavigationTypes(types);
    Brask::RegisterFrameworkTypes(types);
    RegisterPlayerTypes(types);
    RegisterWorldTypes(types);
    RegisterCombatTypes(types);
}

// `count` wolves on a grid 8 m apart over a 100 x 100 floor with its mesh.
struct Pack {
    explicit Pack(int count) : runtime(TUNDRALIS_CONTENT_DIR) {
        RegisterTypes();
        settings = BenchWolves::PrepareWolfWorld(runtime, kDelta, TUNDRALIS_CONTENT_DIR, catalogue, settingsHandle);
        player = BenchWolves::MakeAvatar(100.0f);
        player->GetTransform()->SetPosition({0, 0, 400});
        const Engine::Template& wolfTemplate = runtime.LoadTemplate("Wolf");
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            auto* wolf = Engine::Instantiate(wolfTemplate)->GetComponent<Enemy>();
            wolf->GetTransform()->SetPosition(
                {-40.0f + 8.0f * static_cast<float>(i % side), 0.0f, -40.0f + 8.0f * static_cast<float>(i / side)});
            wolf->Init(player, settings);
            if (auto* wandering = wolf->GetEnemyComponentOfType<EnemyWanderingBehaviour>()) {
                wandering->ActivateComponent();
                EnemyComponent::InitValues values = wolf->GetInitValues();
                wandering->Init(values);
                wandering->SetUpWanderConfig();
            }
            wolf->ToggleAiComponents(true, false);
            wolf->BehaviorTree()->Tree().Enable();
            wolves.push_back(wolf);
        }
    }

    // How far the wolves have walked in all, to show they wander.
    float Travelled(const std::vector<glm::vec3>& from) const {
        float total = 0.0f;
        for (std::size_t i = 0; i < wolves.size(); ++i)
            total += glm::length(wolves[i]->GetTransform()->GetPosition() - from[i]);
        return total;
    }
    std::vector<glm::vec3> Positions() const {
        std::vector<glm::vec3> positions;
        for (const Enemy* wolf : wolves) positions.push_back(wolf->GetTransform()->GetPosition());
        return positions;
    }

    Engine::Runtime runtime;
    Engine::AssetCatalogue catalogue{runtime};
    Engine::AssetHandle settingsHandle;
    const EnemySettings* settings = nullptr;
    Character* player = nullptr;
    std::vector<Enemy*> wolves;
};

void BM_WolvesIdleAndWander(benchmark::State& state) {
    Pack pack(static_cast<int>(state.range(0)));
    if (pack.settings == nullptr) {
        state.SkipWithError("the shipped wolf settings did not load");
        return;
    }
    auto step = [&] { pack.runtime.Step(kDelta); };
    // Twenty seconds: every wolf has wandered, idled and re-planned a few times.
    for (int i = 0; i < 1800; ++i) step();
    const std::vector<glm::vec3> before = pack.Positions();
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
    state.counters["wolves"] = static_cast<double>(pack.wolves.size());
    state.counters["m_walked"] = static_cast<double>(pack.Travelled(before));
}

BENCHMARK(BM_WolvesIdleAndWander)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
