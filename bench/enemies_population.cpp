// Per-frame cost of the enemy population: the on-screen test with its
// off-screen logic switching over 50, 100 and 200 live wolves while the
// camera turns (wolves enter and leave the view), and the population model
// taking a bite from every tenth wolf each frame; heap allocations are
// counted in steady state (there must be none). Then 100 shipped wolves
// chasing and biting the avatar on a navigation mesh while the player's
// combat shoots bursts at the nearest, with culling and the population model
// running. Then the frames the enemy resolver needs to place 20 wolves
// requested in one frame, with the pool warm and cold (its warm-up of one
// pooled wolf per frame first).
#include <cmath>
#include <cstdio>
#include <tuple>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "audio/RegisterAudioTypes.h"
#include "bench/ShippedWolfGround.h"
#include "bench/SteadyFrames.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/player/CharacterCombatModel.h"
#include "combat/enemies/EnemiesPool.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/population/EnemiesCombatModel.h"
#include "combat/population/EnemiesVisibilityModel.h"
#include "combat/spawn/BaseResolver.h"
#include "combat/spawn/EnemiesSpawnResolver.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "combat/spawn/EntitySpawnPoint.h"
#include "framework/RegisterFrameworkTypes.h"
#include "items/Rarity.h"
#include "items/ItemId.h"
#include "items/catalogue/RifleSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/Gun.h"
#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/GunFactory.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/FrameServices.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "tests/support/ModelsByType.h"
#include "world/RegisterWorldTypes.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimationEventType.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "spine/models/IModelsHolder.h"

namespace {

using namespace Tundralis;
using namespace Tundralis::EntitiesSpawnSystem;
using namespace Tundralis::Gameplay;
using namespace Tundralis::Gameplay::Enemies;

// At this step 360 frames are four simulated seconds and 1800 frames are twenty.
constexpr float kDelta = 1.0f / 90.0f;

// Lists what it is handed: the live wolves of the benchmark.
class ListResolver : public BaseResolver {
public:
    // The spawn model creates the resolver from its registered name, so the benchmark gets no
    // pointer back; the constructor leaves one in Last instead.
    explicit ListResolver(IModelsHolder* models) : BaseResolver(models) { Last() = this; }
    // Holds the most recently constructed resolver and is not reset when that one is destroyed.
    // Use it only right after building a spawn model, as Watch does.
    static ListResolver*& Last() {
        static ListResolver* last = nullptr;
        return last;
    }
    // The wolf is listed and its data updated before the spawn is announced, so a listener that
    // looks through the live entities in its handler already finds it.
    void Add(Enemy& enemy, EntitySpawnPoint& point) {
        _spawnedEntities.push_back(&enemy);
        UpdateDataOnSpawn(point, enemy);
        CallOnSpawn(enemy, point, {});
    }
    // Requests are ignored: wolves enter the list through Add alone, which keeps the population at
    // the size the benchmark asked for.
    void PerformSpawn(EntitySpawnPoint&, std::optional<std::type_index>, const SpawnParams&) override {}
    void ReleaseEntity(ISpawnableEntity&, bool) override {}
    // Forgets the wolves without destroying them, as they belong to the scene.
    void Dispose() override { _spawnedEntities.clear(); }
};

// A reference of "." means the wolf's own object, so health, renderer and tree are found on the
// same object. The bounds are 1 m high and centred at 0.5, so the box used for the on-screen test
// stands on the ground, from y = 0 to y = 1.
const char* const WolfTemplate = R"({"name": "BenchWolf", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 60}},
    {"$type": "Engine.Renderer", "fields": {"localBounds": {"center": [0, 0.5, 0], "size": [0.8, 1.0, 1.6]}}},
    {"$type": "Engine.BehaviourTree", "fields": {"asset": "bt/WolfTree.json"}},
    {"$type": "Tundralis.Gameplay.RecastNavigationMover"},
    {"$type": "Tundralis.Gameplay.Enemies.BlockableNavmeshMover"},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyPathfindingBehaviour", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyInteraction", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.EnemyViewHandler", "fields": {"_activeAtStartup": true}},
    {"$type": "Tundralis.Gameplay.Enemies.Wolf", "fields": {"_enemyType": "Tundralis.EntitiesSpawnSystem.WolfEnemyNormal",
        "_health": ".", "_renderer": ".", "_behaviorTree": "."}}]})";

// Fills the process-wide registry once, although each benchmark run calls it again.
void RegisterTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // The benchmark's own type is registered after the others, so finding it means that the
    // earlier registrations have run too. Keep it at the end.
    if (types.Contains("Bench.ListResolver")) return;
    Engine::RegisterPlatformCameraTypes(types);
    Engine::RegisterPlatformBtTypes(types);
    Engine::RegisterPlatformPhysicsTypes(types);
    Engine::RegisterPlatformNavigationTypes(types);
    Engine::RegisterPlatformRenderTypes(types);
    Engine::RegisterPlatformAnimationTypes(types);
    Brask::RegisterFrameworkTypes(types);
    KorvaneAudio::RegisterAudioTypes(types);
    RegisterPlayerTypes(types);
    RegisterWorldTypes(types);
    RegisterCombatTypes(types);
    types.Register<ListResolver, IEntitySpawnResolver>("Bench.ListResolver");
    // The constructor signature must match ListResolver's, a single models pointer, for the type
    // to be built by name.
    types.RegisterConstructor<ListResolver, IEntitySpawnResolver>(std::type_identity<std::tuple<IModelsHolder*>>{});
}

// Parses the text afresh on each call, and the caller owns the result. Malformed JSON throws from
// parse.
std::unique_ptr<Engine::Template> MakeWolfTemplate() {
    return std::make_unique<Engine::Template>("BenchWolf", "bench", std::make_unique<nlohmann::json>(
                                                                        nlohmann::json::parse(WolfTemplate)));
}

// One den whose spawn model lists the benchmark's wolves, then the population
// model over them and the on-screen test of a camera.
struct ListedWolves {
    // Disposes in the reverse order of building, since the visibility and population models hold
    // the spawn model. The checks cover a Watch that was never called, as when Fight stops early
    // for lack of settings.
    ~ListedWolves() {
        if (visibility) visibility->Dispose();
        if (population) population->Dispose();
        if (spawn) spawn->Dispose();
    }
    // Call it once, with wolves that are already initialised. The order inside matters: den,
    // factory entry, spawn model, population model, wolves, on-screen test.
    void Watch(Character& player, const std::vector<Enemy*>& wolves, Engine::Camera* camera) {
        auto* den = Engine::GameObject::Create("Den");
        // The den is inactive while the component is added and set up, so it becomes active with
        // its id and type already in place.
        den->SetActive(false);
        point = den->AddComponent<EntitySpawnPoint>();
        point->Setup(SerializableGuid("3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a01"), std::type_index(typeid(Enemy)));
        den->SetActive(true);
        // Ties the den's entity type to the resolver by its registered name. It must be in the
        // factory before the spawn model is built from it.
        factory.Add(typeid(Enemy), std::type_index(typeid(ListResolver)), "Bench.ListResolver");
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Scene::E1_TheBeginning,
                                                     std::vector<EntitySpawnPoint*>{point});
        EnemiesCombatModel::Collaborators c;
        c.spawnModel = spawn.get();
        c.character = &player;
        // Built before the wolves are added, so the population model is already there when their
        // spawns are announced.
        population = std::make_unique<EnemiesCombatModel>(c);
        // Building the spawn model above has created the resolver, so Last now points to the one
        // that belongs to this model.
        for (Enemy* wolf : wolves) ListResolver::Last()->Add(*wolf, *point);
        visibility = std::make_unique<EnemiesVisibilityModel>(spawn.get(), camera);
    }

    Tests::ModelsByType models;  // none: no model is looked up by type here
    // Owned by its game object; the spawn model gets the same pointer.
    EntitySpawnPoint* point = nullptr;
    EntitiesSpawnResolversFactorySettings factory;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    std::unique_ptr<EnemiesCombatModel> population;
    std::unique_ptr<EnemiesVisibilityModel> visibility;
};

// `count` initialised wolves in a ring of 30 m around an avatar, listed by a spawn model.
struct Population {
    // Wolves are complete (placed, injected, initialised, given a target) before Watch lists them,
    // because listing announces them to the population model.
    explicit Population(int count) : runtime(TUNDRALIS_CONTENT_DIR) {
        RegisterTypes();
        Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
        wolfTemplate = MakeWolfTemplate();
        auto* avatar = Engine::GameObject::Create("Player");
        // With a billion health and a base damage of 1 per second, the avatar outlasts any number
        // of bites a run can raise.
        avatar->AddComponent<Health>()->Init(1.0e9f);
        player = avatar->AddComponent<Character>();
        interaction = std::make_unique<CharacterInteractionModel>(*player);
        settings.Edit()._baseHp = 60.0f;
        settings.Edit()._baseDps = 1.0f;
        // The wolves stand 30 m away and are not moved closer, so a range of 100 keeps their bites
        // within reach.
        settings.Edit()._meleeAttackRange = 100.0f;
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        for (int i = 0; i < count; ++i) {
            auto* wolf = Engine::Instantiate(*wolfTemplate)->GetComponent<Enemy>();
            // Spreads the wolves evenly over the circle: with 50 of them the spacing is 7.2
            // degrees, so a turning camera meets them at a steady rate.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            wolf->GetTransform()->SetPosition(glm::vec3(30.0f * std::cos(angle), 0.0f, 30.0f * std::sin(angle)));
            wolf->InjectModels(interaction.get(), nullptr, nullptr);
            wolf->Init(player, &settings);
            wolf->GainTarget(player);
            wolves.push_back(wolf);
        }
        listed.Watch(*player, wolves, camera);
    }

    // Declared first and so destroyed last: the wolves, avatar and camera still exist while listed
    // disposes the models that refer to them.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::Template> wolfTemplate;
    Character* player = nullptr;
    std::unique_ptr<CharacterInteractionModel> interaction;
    WolfSettings settings;
    Engine::Camera* camera = nullptr;
    ListedWolves listed;
    std::vector<Enemy*> wolves;
};

void BM_EnemiesVisibilityFrame(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    int frame = 0;
    auto step = [&] {
        ++frame;
        // A full turn in four seconds: wolves keep entering and leaving the view.
        const float yaw = 6.2831853f * static_cast<float>(frame % 360) / 360.0f;
        // The camera turns before the step and the test runs after it, so Update works with this
        // frame's view. Frame 90 gives a yaw of 90 degrees, and frame 360 is back at zero.
        population.camera->GetTransform()->SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
        population.runtime.Step(kDelta);
        population.listed.visibility->Update();
    };
    // Two full turns, so the wolves have gone in and out of view before allocations are counted.
    for (int i = 0; i < 720; ++i) step();
    state.counters["wolves"] = static_cast<double>(state.range(0));
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
}

BENCHMARK(BM_EnemiesVisibilityFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The runtime is not stepped here: the timed work is the raising of the events and what their
// listeners do.
void BM_EnemiesCombatFrame(benchmark::State& state) {
    Population population(static_cast<int>(state.range(0)));
    int frame = 0;
    auto step = [&] {
        ++frame;
        // Every tenth wolf bites this frame and starts its next attack.
        for (std::size_t i = static_cast<std::size_t>(frame % 10); i < population.wolves.size(); i += 10) {
            // Frame 13 with 50 wolves picks 3, 13, 23, 33 and 43. Each wolf bites every tenth
            // frame, so 200 wolves make 20 bites a frame.
            Enemy& wolf = *population.wolves[i];
            wolf.Events().DamageCharacter.Raise(wolf);
            // A wolf's turns are ten frames apart, and ten leaves a remainder of one when divided
            // by three, so its attack index moves through 0, 1 and 2 from one bite to the next.
            wolf.Events().AttackStarted.Raise(wolf, frame % 3);
        }
    };
    // Sixty frames give each wolf six bites, which takes it through the three attack indices
    // twice.
    for (int i = 0; i < 60; ++i) step();
    state.counters["wolves"] = static_cast<double>(state.range(0));
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
}

BENCHMARK(BM_EnemiesCombatFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// `count` shipped wolves (template, tree, controller, settings) in rings of
// 4 to 8 m around an avatar that cannot die, on a floor with its navigation mesh,
// all hunting it; the avatar holds a burst rifle whose rounds do no damage, so
// the fight stands still: wolves crowd and bite, the rifle aims, fires and
// rests, and the shots land as the shot animation would report them.
struct Fight {
    // On missing settings the constructor stops halfway: wolves is empty, and combat and the
    // models in listed are null. Check settings before using anything else.
    explicit Fight(int count) : runtime(TUNDRALIS_CONTENT_DIR) {
        RegisterTypes();
        settings = BenchWolves::PrepareWolfWorld(runtime, kDelta, TUNDRALIS_CONTENT_DIR, catalogue, settingsHandle);
        player = BenchWolves::MakeAvatar(1.0e9f);
        interaction = std::make_unique<CharacterInteractionModel>(*player);
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        // Being 25 up and 25 back matches the pitch of 0.785 rad, or 45 degrees, so the view is
        // centred on the origin, the middle of the wolf rings.
        camera->GetTransform()->SetPosition({0, 25, -25});
        camera->GetTransform()->SetRotation(glm::angleAxis(0.785f, glm::vec3(1, 0, 0)));
        if (settings == nullptr) return;
        const Engine::Template& wolfTemplate = runtime.LoadTemplate("Wolf");
        for (int i = 0; i < count; ++i) {
            auto* wolf = Engine::Instantiate(wolfTemplate)->GetComponent<Enemy>();
            // Three rings, 4 to 8 m out: within the rifle's reach and the wolves' aggro.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            // The radius goes 4, 6, 8 and round again: wolf 7 has remainder 1 and stands at 6 m.
            // Of 100 wolves, 34 start on the inner ring and 33 on each of the others.
            const float radius = 4.0f + 2.0f * static_cast<float>(i % 3);
            wolf->GetTransform()->SetPosition(glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle)));
            wolf->InjectModels(interaction.get(), nullptr, nullptr);
            wolf->Init(player, settings);
            wolf->ToggleAiComponents(true, false);
            wolf->BehaviorTree()->Tree().Enable();
            wolf->GainTarget(player);
            wolves.push_back(wolf);
        }
        // The combat model below takes pointers to the models that Watch creates, so this must
        // come first.
        listed.Watch(*player, wolves, camera);

        rifle.SetEquipmentSlot(EquipmentSlot::Gun);
        rifle.SetTimings(0.3f, 0.2f);
        rifle.SetBurst(3, 1.0f);
        // One metre beyond the outer ring of 8 m, so wolves are in reach from the first frame.
        rifle.SetRange(9.0f);
        // Rounds that take no health leave the pack at full size, so late frames cost the same
        // kind of work as early ones.
        rifle.SetDamage({GunDamageTypeValuePair{GunDamage::Default, 0.0f}});
        auto made = GunFactory::CreateGunFromSettings("rifle", Rarity::Common, rifle, nullptr, 0, 0, false);
        // Taken before the move, which leaves made empty. The holder then owns the gun, and the
        // equipment manager is given the same object by reference.
        Gun* gun = made.get();
        holder.AddItem(ItemId::Rifle_m, std::move(made));
        equipment.EquipItem(*gun);
        CharacterCombatModel::Collaborators c;
        c.character = player;
        c.equipment = &equipment;
        c.spawn = listed.spawn.get();
        c.enemies = listed.population.get();
        c.visibility = listed.visibility.get();
        c.interaction = interaction.get();
        // The combat model reads the engine's scaled time instead of the wall clock, so its timing
        // follows the simulated steps however fast the benchmark runs.
        c.clock = [] { return Engine::Time::ScaledTime(); };
        combat = std::make_unique<CharacterCombatModel>(std::move(c));
        // The event's flag is stored as it comes, so a false clears a shot still pending. The
        // callback captures this, so a Fight must stay where it was built.
        shotStarted = Engine::Subscription(combat->OnShot(), [this](bool on) { shotPending = on; });
    }
    // Runs before any member is destroyed, so the combat model is disposed while the equipment and
    // the models it points to still exist. It is null if the settings did not load.
    ~Fight() {
        if (combat) combat->Dispose();
    }

    // Movement comes first, then the on-screen test, then combat, so the combat update works with
    // positions and visibility from the same frame.
    void Step() {
        runtime.Step(kDelta);
        listed.visibility->Update();
        combat->Update();
        // The shot animation reports its impact on the frame after it starts.
        if (shotPending) {
            // Cleared before the handler runs, so a shot started from inside the handler stays
            // pending for the next step.
            shotPending = false;
            combat->HandleAnimationEvent(CharacterAnimationEventType::GunShot);
        }
    }
    // Judged by distance, not by bites: a wolf nearer than 3 m counts. The rings start at 4 m, so
    // a count above zero shows that wolves have closed in.
    int Biting() const {
        int biting = 0;
        for (const Enemy* wolf : wolves)
            if (glm::length(wolf->GetTransform()->GetPosition() - player->GetTransform()->GetPosition()) < 3.0f) ++biting;
        return biting;
    }

    // Member order matters: the catalogue is built from the runtime, and the equipment manager
    // from the holder and components, so each is declared after what it uses and destroyed before
    // it.
    Engine::Runtime runtime;
    Engine::AssetCatalogue catalogue{runtime};
    Engine::AssetHandle settingsHandle;
    const EnemySettings* settings = nullptr;
    Character* player = nullptr;
    std::unique_ptr<CharacterInteractionModel> interaction;
    Engine::Camera* camera = nullptr;
    ListedWolves listed;
    std::vector<Enemy*> wolves;
    RifleSettings rifle;
    EquipmentHolder holder{nullptr};
    GunComponentsHolder components{nullptr};
    EquipmentManager equipment{holder, components};
    std::unique_ptr<CharacterCombatModel> combat;
    Engine::Subscription shotStarted;
    bool shotPending = false;
};

void BM_WolvesHuntTheAvatarUnderFire(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    // This check must come before the subscription below, which would go through a null combat
    // pointer.
    if (fight.settings == nullptr) {
        state.SkipWithError("the shipped wolf settings did not load");
        return;
    }
    long long shots = 0;
    // A second listener beside the one in Fight; it counts the events that start a shot and
    // ignores those that end one.
    Engine::Subscription counted(fight.combat->OnShot(), [&shots](bool on) { shots += on ? 1 : 0; });
    auto step = [&] { fight.Step(); };
    // Twenty seconds: the pack has arrived and bites; the rifle fires its bursts.
    for (int i = 0; i < 1800; ++i) step();
    // Drops the shots of the warm-up, so the counter covers the frames run after it.
    shots = 0;
    BenchAllocations::RunSteadyFrames(state, step, "heap allocation in steady state");
    state.counters["wolves"] = static_cast<double>(fight.wolves.size());
    state.counters["biting"] = static_cast<double>(fight.Biting());
    state.counters["in_combat"] = fight.combat->State() != CharacterCombatState::NotInCombat ? 1.0 : 0.0;
    state.counters["shots"] = static_cast<double>(shots);
}

BENCHMARK(BM_WolvesHuntTheAvatarUnderFire)->Arg(100)->Unit(benchmark::kMicrosecond);

// Frames from 20 requests in one frame until all 20 wolves are placed.
void BM_TwentySpawnRequests(benchmark::State& state) {
    // The argument chooses the case: 1 fills the pool before the clock starts, 0 leaves the
    // warm-up frames inside the measured stretch.
    const bool warm = state.range(0) != 0;
    RegisterTypes();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Error);
    long long frames = 0;
    for (auto _ : state) {
        // Each iteration builds a fresh world with the clock stopped, so no pooled wolf carries
        // over from the iteration before.
        state.PauseTiming();
        Engine::Runtime runtime(TUNDRALIS_CONTENT_DIR);
        Engine::InstallFrameServices(runtime);
        auto wolfTemplate = MakeWolfTemplate();
        auto* avatar = Engine::GameObject::Create("Player");
        avatar->AddComponent<Health>()->Init(100.0f);
        auto* player = avatar->AddComponent<Character>();
        EnemiesSettings enemies;
        auto wolfSettings = std::make_unique<WolfSettings>();
        wolfSettings->Edit()._baseHp = 60.0f;
        enemies.Add(typeid(WolfEnemyNormal), std::move(wolfSettings));
        auto* pool = Engine::GameObject::Create("EnemiesPool")->AddComponent<EnemiesPool>();
        pool->AddTemplate(typeid(WolfEnemyNormal), *wolfTemplate);
        std::vector<EntitySpawnPoint*> points;
        for (int i = 0; i < 20; ++i) {
            auto* den = Engine::GameObject::Create("Den");
            den->SetActive(false);
            auto* point = den->AddComponent<EntitySpawnPoint>();
            char id[40];
            // The index makes the id unique: i = 6 gives 00000007-0000-4000-8000-000000000000.
            // With a repeated id, the count of entities per point could not reach the number of
            // dens.
            std::snprintf(id, sizeof id, "%08d-0000-4000-8000-000000000000", i + 1);
            point->Setup(SerializableGuid(id), std::type_index(typeid(Enemy)));
            den->SetActive(true);
            points.push_back(point);
        }
        Tests::ModelsByType models;  // none: no model is looked up by type here
        EnemiesSpawnResolver resolver(&models, {pool, player, &enemies});
        if (warm)
            while (!resolver.IsWarmedUp()) runtime.Step(kDelta);
        state.ResumeTiming();
        // The 20 requests are made before the next step, so they all fall in one frame and the
        // resolver has to work through them as a batch.
        for (EntitySpawnPoint* point : points) resolver.PerformSpawn(*point, std::type_index(typeid(WolfEnemyNormal)), {});
        long long taken = 0;
        // Ends when each den has its wolf. The limit of 1000 frames keeps the benchmark finite if
        // a wolf is never placed, and would show up as a very high frame count.
        while (resolver.EntityPerPointId().size() < points.size() && taken < 1000) {
            runtime.Step(kDelta);
            ++taken;
        }
        frames += taken;
        state.PauseTiming();
        // Disposed with the clock stopped, while the pool, dens and runtime it works with are
        // still alive.
        resolver.Dispose();
        state.ResumeTiming();
    }
    // The average per iteration: three runs of 20 frames each give 60 / 3 = 20.
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

// The warm case runs first, then the cold one, with three iterations each instead of a number
// chosen by the library.
BENCHMARK(BM_TwentySpawnRequests)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
