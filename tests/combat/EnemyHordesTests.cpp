// Hordes: who joins a horde area, where its enemies march, rail movement off
// screen and path finding on screen, the arrival zones and the blocker's
// fake-attack loop.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "combat/IEnemiesVisibility.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyEventController.h"
#include "combat/enemies/EnemySettings.h"
#include "combat/enemies/EnemySimpleMovementBehavior.h"
#include "combat/enemies/EnemyTraversingBehavior.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "combat/enemies/EnemyWanderingBehaviour.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesHordeModel.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/EnemyHordeAreaBehavior.h"
#include "combat/population/HordeDestinationZoneWithInteraction.h"
#include "combat/population/HordeDestinationZoneWithTraversingEnd.h"
#include "combat/population/LoopAttackOnTraversingBlocked.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/SphereCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"

namespace CombatTests {
namespace EnemyHordesTestsLocal {

using namespace Tundralis::Gameplay::Enemies::Areas;
using Tundralis::Gameplay::Enemies::EnemiesHordeModel;
using Tundralis::Gameplay::Enemies::IEnemiesVisibility;
using Tundralis::Gameplay::Enemies::LoopAttackOnTraversingBlocked;
using Ext = BehaviorExtensions;
namespace V = EnemyAIVariables;

// Adds five variable declarations at the front of the contract tree's variable array. The inserted
// text ends in a comma, so the array must already hold at least one entry for the JSON to stay
// valid. The anchor has to match character for character: if it is not found, find returns npos
// and replace throws std::out_of_range.
std::string HordeTree() {
    std::string tree = ContractTree;
    const std::string anchor = R"("variables": [)";
    tree.replace(tree.find(anchor), anchor.size(),
                 anchor + R"({"name": "c_CanWander", "type": "bool"}, {"name": "c_WanderTimeOut", "type": "float"},
                  {"name": "c_WanderConfig", "type": "object"},
                  {"name": "r_IsTraversing", "type": "bool"}, {"name": "r_TraversingDestination", "type": "vector3"},)");
    return tree;
}

// The seated-idle behaviour as the horde asks for it.
class SeatedIdle : public EnemyComponent, public IEnemySittingSetup {
public:
    ENGINE_CLASS(SeatedIdle, EnemyComponent)
    void PrepareDestructibleForEnemy() override {}
};

// An enemy counts as off screen until Show puts it in the set, so a freshly spawned one starts
// hidden.
class FakeVisibility : public IEnemiesVisibility {
public:
    bool IsEnemyVisible(Enemy& enemy) override { return visible.contains(&enemy); }
    Engine::Event<bool>& VisibilityChanged() override { return any; }
    Engine::Event<Enemy&, bool>& EnemyVisibilityChanged() override { return changed; }
    void Show(Enemy& enemy, bool on) {
        if (on) visible.insert(&enemy);
        else visible.erase(&enemy);
        // Raised after the set has changed, so a handler that asks IsEnemyVisible gets the new
        // answer.
        changed.Raise(enemy, on);
    }
    std::unordered_set<const Enemy*> visible;
    Engine::Event<bool> any;
    Engine::Event<Enemy&, bool> changed;
};

// The defaults describe an enemy that may join a horde. The seated flag matters only together with
// seatedIdle, since it sets whether that component starts active.
struct HordeParts {
    bool wandering = true;
    bool seatedIdle = true;
    bool seated = false;
};

const std::string PointA = "7c0de000-0000-4000-8000-00000000000a";
const std::string PointB = "7c0de000-0000-4000-8000-00000000000b";

// A horde area "Gate" at the origin (two spawn points, A and B) whose enemies
// march to a zone 20 m ahead; enemies made by the recording resolver with
// wandering, seated-idle, traversing and rail behaviours. No path-finding
// service runs, so zone points stay unsnapped.
class HordeTest : public SpineTests::SpineFixture {
protected:
    HordeTest() {
        // The registry is static, so it is cleared here and again in the destructor to keep scene
        // objects of one test out of the next.
        Tundralis::SceneObjectsRegistry::Clear();
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        ReadySaving();
        // A fixed seed makes random choices repeat from run to run.
        Engine::Random::InitState(5);
        settings.Edit()._baseHp = 20.0f;
        settings.Edit()._notAgitatedSpeed = 2.0f;
        player = MakePlayer({0, 0, -30});
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        // The maker is static and captures this fixture, so the destructor has to reset it. The
        // counter gives each wolf its own name, Wolf1, Wolf2 and so on, which lets a test tell
        // them apart by name.
        RecordingResolver::MakeEntity() = [this] { return MakeHordeEnemy("Wolf" + std::to_string(++_made)); };
    }
    // Disposes in the reverse order of MakeScene: the areas model was built on the spawn model and
    // goes first. The null checks cover a test that ends before the scene was made.
    ~HordeTest() override {
        if (areas) areas->Dispose();
        if (horde) horde->Dispose();
        if (spawn) spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        Tundralis::SceneObjectsRegistry::Clear();
    }

    Enemy* MakeHordeEnemy(const std::string& name, HordeParts parts = {}) {
        EnemyParts body;
        body.animation = false;
        // The callback adds the horde components while MakeEnemy is still building the object, so
        // they are present when Init runs below.
        Enemy* enemy = MakeEnemy<Enemy>(name, HordeTree(), body, [&](Engine::GameObject& object) {
            if (parts.wandering) object.AddComponent<EnemyWanderingBehaviour>()->SetActiveAtStartup(true);
            if (parts.seatedIdle) object.AddComponent<SeatedIdle>()->SetActiveAtStartup(parts.seated);
            object.AddComponent<EnemyTraversingBehavior>();
            object.AddComponent<EnemySimpleMovementBehavior>();
            object.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        });
        enemy->Init(player, &settings);
        // Stands in for the game's clean-up of the dead by handing the enemy back to the spawn
        // model. The handler reads spawn only when the enemy dies, so MakeScene must have run by
        // then, not necessarily before this call.
        deaths.emplace_back(enemy->Events().Died, [this](Enemy& dead) { spawn->ReleaseEntity(dead); });
        return enemy;
    }
    // The scene: zone first, then the area, its behaviour and the models.
    HordeDestinationZone* MakeZone(Engine::GameObject* object, HordeDestinationZone::Type type,
                                   std::vector<glm::vec3> points = {}) {
        // Zone points are relative to this position: a point (-2, 0, 0) ends up at (-2, 0, 20) in
        // the world.
        object->GetTransform().SetPosition({0, 0, 20});
        // A zone component already on the object is reused, so a test can put one there
        // beforehand; otherwise one is added.
        auto* zone = object->GetComponent<HordeDestinationZone>();
        if (zone == nullptr) zone = object->AddComponent<HordeDestinationZone>();
        zone->Setup(type, 0.0f, {4, 0, 4}, std::move(points));
        return zone;
    }
    void MakeScene(HordeDestinationZone* zone, bool ignoreOffScreen, std::vector<BakedPathPerId> perPoint = {},
                   bool inactivePoints = false, std::vector<std::string> pointIds = {PointA, PointB}) {
        std::vector<SerializableGuid> ids;
        std::vector<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint*> scenePoints;
        for (const std::string& id : pointIds) {
            ids.emplace_back(id);
            // The id is already in the list given to the area, but only A and B get an object in
            // the scene. Another id therefore gives an area that names a point which does not
            // exist.
            if (id != PointA && id != PointB) continue;
            auto* object = Engine::GameObject::Create(id == PointA ? "A" : "B");
            // Kept inactive until Setup is done, so that the component's first activation already
            // finds its id and entity type. The gate object below is handled the same way.
            object->SetActive(false);
            auto* point = object->AddComponent<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint>();
            point->Setup(ids.back(), std::type_index(typeid(Enemy)));
            object->SetActive(true);
            scenePoints.push_back(point);
            pointObjects.push_back(object);
        }
        auto* behaviourObject = Engine::GameObject::Create("Horde");
        // Baked paths are relative to this object, so their points move by 10 along z.
        behaviourObject->GetTransform().SetPosition({0, 0, 10});
        behaviour = behaviourObject->AddComponent<EnemyHordeAreaBehavior>();
        behaviour->Setup(zone, ignoreOffScreen, Rail, std::move(perPoint), inactivePoints);
        auto* gate = Engine::GameObject::Create("Gate");
        gate->SetActive(false);
        area = gate->AddComponent<EnemyArea>();
        area->Setup(SerializableGuid("5a1e0000-0000-4000-8000-000000000009"), {60, 10, 60}, ids, {behaviourObject});
        gate->SetActive(true);
        behaviour->SetArea(area);
        // The order matters from here on. The spawn model is loaded first, then it and the horde
        // model go into the holder, because the areas model is built from that holder and loaded
        // last.
        spawn = std::make_unique<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel>(
            models, factory, Tundralis::Scene::E3_TheBase, scenePoints);
        spawn->LoadSync();
        horde = std::make_unique<EnemiesHordeModel>(&visibility);
        models.Add(*spawn);
        models.Add(*horde);
        areas = std::make_unique<EnemiesAreasModel>(models, spawn.get());
        models.Add(*areas);
        areas->LoadSync();
    }
    // Forces a spawn on the given point and returns the new enemy, or null if none was added. The
    // count is compared before and after because back() alone could return an earlier enemy: with
    // A's wolf alive, a spawn on B must raise the count from 1 to 2.
    Enemy* SpawnOn(const std::string& point) {
        // Before the first spawn there may be no resolver yet, which counts as zero entities.
        const size_t before = RecordingResolver::Last() != nullptr ? RecordingResolver::Last()->SpawnedEntities().size() : 0;
        spawn->ForceEntitySpawn(typeid(Enemy), std::nullopt, {}, SerializableGuid(point), true, false);
        const auto& live = RecordingResolver::Last()->SpawnedEntities();
        return live.size() > before ? dynamic_cast<Enemy*>(live.back()) : nullptr;
    }
    static EnemySimpleMovementBehavior* RailOf(Enemy& enemy) {
        return enemy.GetEnemyComponentOfType<EnemySimpleMovementBehavior>();
    }
    // Reads the target from the behaviour tree's variable, which is one of those added by
    // HordeTree.
    static glm::vec3 Destination(Enemy& enemy) {
        return Ext::GetVariableValue<glm::vec3>(enemy.BehaviorTree(), V::rTraversingDestination);
    }

    const std::vector<glm::vec3> Rail{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    Tests::ModelsByType models;
    Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings factory;
    WolfSettings settings;
    Character* player = nullptr;
    FakeVisibility visibility;
    EnemyHordeAreaBehavior* behaviour = nullptr;
    EnemyArea* area = nullptr;
    std::vector<Engine::GameObject*> pointObjects;
    std::unique_ptr<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel> spawn;
    std::unique_ptr<EnemiesHordeModel> horde;
    std::unique_ptr<EnemiesAreasModel> areas;
    // Keeps the death handlers subscribed for the whole test. Declared after spawn, so they are
    // released before the model they call is destroyed.
    std::vector<Engine::Subscription> deaths;

private:
    int _made = 0;
};

TEST_F(HordeTest, OnlyAWanderingEnemyWithASeatedIdleThatIsNotSeatedJoinsAHorde) {
    struct Case {
        const char* name;
        HordeParts parts;
        bool joins;
    };
    // Each refused row differs from the first in one flag, so a failure points at a single
    // condition.
    const std::vector<Case> cases = {
        {"WanderingAndStanding", {true, true, false}, true},
        {"WithoutSeatedIdle", {true, false, false}, false},
        {"Seated", {true, true, true}, false},
        {"NotWandering", {false, true, false}, false},
    };
    auto* zoneObject = Engine::GameObject::Create("Zone");
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), false);
    for (const Case& c : cases) {
        // These enemies are made directly and not spawned, so only the area's yes or no is tested
        // and none of them starts to march.
        Enemy* enemy = MakeHordeEnemy(c.name, c.parts);
        EXPECT_EQ(behaviour->CanRegisterEnemyInArea(*enemy), c.joins) << c.name;
    }
}

// Spawned off screen it slides along the rail at once; in view the rail stops
// (the tree's path finding walks it); out of view again it resumes, never
// behind the progress it made.
TEST_F(HordeTest, OffScreenTheRailMovesItOnScreenPathFindingDoesAndTheRailNeverGoesBack) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), false);
    Enemy* wolf = SpawnOn(PointA);
    ASSERT_NE(wolf, nullptr);
    ASSERT_TRUE(horde->IsInHorde(*wolf));
    EXPECT_EQ(Destination(*wolf), glm::vec3(0, 0, 20)) << "a circle of radius 0 gives its centre";
    // The missing service is reported as an error, but the enemy still gets its destination, the
    // raw zone point.
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "No path-finding service is running"));
    EnemySimpleMovementBehavior* rail = RailOf(*wolf);
    EXPECT_TRUE(rail->IsMoving());
    // Three seconds of simulated time, enough to leave the start clearly behind.
    host.StepFrames(30, 0.1f);
    const float offScreen = rail->Progress();
    EXPECT_GT(wolf->GetTransform()->GetPosition().z, 1.0f);

    visibility.Show(*wolf, true);
    EXPECT_FALSE(rail->IsMoving());
    const glm::vec3 seen = wolf->GetTransform()->GetPosition();
    host.StepFrames(10, 0.1f);
    // Exact equality is intended: with the rail stopped and no path finding running, nothing may
    // write the position during this second.
    EXPECT_EQ(wolf->GetTransform()->GetPosition(), seen);
    // Puts the wolf back at the start before it leaves the view. A rail that resumed from the
    // wolf's position would begin near 0, so the check below shows that the earlier progress is
    // the lower limit.
    wolf->GetTransform()->SetPosition({0, 0, 0});
    visibility.Show(*wolf, false);
    EXPECT_TRUE(rail->IsMoving());
    EXPECT_GE(rail->Progress(), offScreen);
}

TEST_F(HordeTest, IgnoringTheOffScreenOptimisationGivesNoRailAndKeepsTheEnemyAwake) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    // The true asks to ignore the off-screen optimisation. The wolf is still hidden for the fake
    // visibility, which in the test before was enough to set the rail moving.
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), true);
    Enemy* wolf = SpawnOn(PointA);
    ASSERT_TRUE(horde->IsInHorde(*wolf));
    EXPECT_FALSE(RailOf(*wolf)->IsComponentActive());
    EXPECT_FALSE(RailOf(*wolf)->IsMoving());
    EXPECT_TRUE(wolf->EnemyView()->IgnoreOffScreenOptimization());
    // Without the rail it still counts as marching, so the walk is left to the tree.
    EXPECT_TRUE(wolf->GetEnemyComponentOfType<EnemyTraversingBehavior>()->IsTraversing);
}

// A Point zone with a path baked for A only: A's enemy goes to its path's end
// along that path, B's to a zone point with no rail path.
TEST_F(HordeTest, APointZoneSendsEachEnemyToTheEndOfItsOwnPointsPathOrToAZonePoint) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    // Three zone points against two spawn points in the area, which is what the warning checked
    // below is about.
    const std::vector<glm::vec3> zonePoints{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    HordeDestinationZone* zone = MakeZone(zoneObject, HordeDestinationZone::Type::Point, zonePoints);
    BakedPathPerId baked;
    baked._pointId = SerializableGuid(PointA);
    // The last point (3, 0, 12) plus the behaviour's z of 10 gives the expected destination (3, 0,
    // 22).
    baked._localPath = {{0, 0, -10}, {0, 0, 0}, {3, 0, 12}};
    MakeScene(zone, false, {baked});
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "Its better for area Gate to has the same amount of points as the Zone points"));
    Enemy* fromA = SpawnOn(PointA);
    Enemy* fromB = SpawnOn(PointB);
    ASSERT_TRUE(fromA != nullptr && fromB != nullptr);
    EXPECT_EQ(Destination(*fromA), glm::vec3(3, 0, 22)) << "the behaviour stands at z = 10";
    // The length covers both segments: 10 from z = -10 to 0, then the square root of 9 + 144,
    // about 12.37, so about 22.37 in all.
    EXPECT_FLOAT_EQ(RailOf(*fromA)->TotalLength(), 10.0f + glm::length(glm::vec3(3, 0, 12)));
    const glm::vec3 b = Destination(*fromB);
    // Which of the three points is picked is not part of the rule, so each of them is accepted.
    const bool aZonePoint = b == glm::vec3(-2, 0, 20) || b == glm::vec3(0, 0, 20) || b == glm::vec3(2, 0, 20);
    EXPECT_TRUE(aZonePoint) << b.x << " " << b.z;
    // The shared Rail was passed to the behaviour too, but in a Point zone it does not replace a
    // missing baked path: the length stays 0.
    EXPECT_FLOAT_EQ(RailOf(*fromB)->TotalLength(), 0.0f);
}

TEST_F(HordeTest, APointZoneWithoutPointsIsReportedAndItsEnemyGetsNoDestination) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Point), false);
    Enemy* wolf = SpawnOn(PointA);
    ASSERT_NE(wolf, nullptr);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Horde destination zone Zone is a Point zone without points."));
    // The spawn itself succeeds, as the assertion above shows; without a destination the enemy is
    // just left out of the horde.
    EXPECT_FALSE(horde->IsInHorde(*wolf));
}

TEST_F(HordeTest, SpawnPointsSwitchedOffAtStartupAndAMissingOneIsNamed) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    const std::string missing = "7c0de000-0000-4000-8000-00000000000c";
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), false, {}, true, {PointA, missing});
    // A is the only point object made here, so it has index 0. MakeScene had switched it on, so
    // the behaviour must have switched it off afterwards.
    EXPECT_FALSE(pointObjects[0]->IsActiveSelf());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Point with id " + missing + " do not exist in area"));
}

TEST_F(HordeTest, ArrivalIsTheSourceAreasTraversalEndOrAnEnemyEnteringTheZonesTrigger) {
    auto* zoneObject = Engine::GameObject::Create("Zone");
    auto* ending = zoneObject->AddComponent<HordeDestinationZoneWithTraversingEnd>();
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), false);
    std::vector<std::string> arrived;
    ending->_eventOnAnyEnemyReachDestination.Subscribe([&](Enemy& enemy) { arrived.push_back(enemy.GetName()); });
    Enemy* wolf = SpawnOn(PointA);
    // Made directly and not through the area's spawn points, so the end of its traversal must not
    // count as an arrival.
    Enemy* stray = MakeHordeEnemy("Stray");
    ASSERT_TRUE(ending->IsWatching(*wolf));
    stray->GetEnemyComponentOfType<EnemyTraversingBehavior>()->ForceTraversingEnded();
    wolf->GetEnemyComponentOfType<EnemyTraversingBehavior>()->ForceTraversingEnded();
    // Ending the same traversal again must not report the wolf a second time: the list expected
    // below holds its name once.
    wolf->GetEnemyComponentOfType<EnemyTraversingBehavior>()->ForceTraversingEnded();
    EXPECT_EQ(arrived, std::vector<std::string>{wolf->GetName()});
    EXPECT_FALSE(RailOf(*wolf)->IsComponentActive()) << "the traversal's end switches the rail off";

    auto* gateObject = Engine::GameObject::Create("Gate");
    auto* interaction = gateObject->AddComponent<HordeDestinationZoneWithInteraction>();
    int reached = 0;
    interaction->_eventOnAnyEnemyReachDestination.Subscribe([&](Enemy&) { ++reached; });
    auto* rock = Engine::GameObject::Create("Rock")->AddComponent<Engine::SphereCollider>();
    Engine::Collider* wolfCollider = wolf->GetGameObject()->GetComponent<Engine::SphereCollider>();
    // The trigger is called by hand, so no physics step is needed. The rock has no enemy and is
    // ignored, while the wolf counts on each entry, which gives 2 from three calls. That differs
    // from the traversal end above, which reports once.
    interaction->OnTriggerEnter(*wolfCollider);
    interaction->OnTriggerEnter(*rock);
    interaction->OnTriggerEnter(*wolfCollider);
    EXPECT_EQ(reached, 2);
}

TEST_F(HordeTest, ABlockedEnemyPlaysFakeAttacksUntilItGoesBackToItsPool) {
    // Both files must be written before the maker below runs, because it loads the controller,
    // which in turn names the clip.
    host.WriteContent("animation/Idle.json", R"({"name": "Idle", "length": 1, "loop": true})");
    host.WriteContent("animation/Horde.controller.json", R"({"name": "Horde", "parameters": [
        {"name": "FakeAttack", "type": "Trigger"}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "animation/Idle.json"}]}]})");
    // Filled in by the maker when the enemy is spawned, so it is null until SpawnOn has run.
    Engine::Animator* animator = nullptr;
    // Replaces the fixture's maker, because this enemy also needs an Animator with a FakeAttack
    // trigger and an active EnemyAnimation. It must be set before SpawnOn.
    RecordingResolver::MakeEntity() = [&] {
        EnemyParts body;
        body.animation = false;
        Enemy* enemy = MakeEnemy<Enemy>("Blocked", HordeTree(), body, [&](Engine::GameObject& object) {
            object.AddComponent<EnemyWanderingBehaviour>()->SetActiveAtStartup(true);
            object.AddComponent<SeatedIdle>();
            object.AddComponent<EnemyTraversingBehavior>();
            object.AddComponent<EnemySimpleMovementBehavior>();
            object.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
            animator = object.AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Horde.controller.json"));
            object.AddComponent<EnemyAnimation>()->SetActiveAtStartup(true);
        });
        enemy->Init(player, &settings);
        deaths.emplace_back(enemy->Events().Died, [this](Enemy& dead) { spawn->ReleaseEntity(dead); });
        return enemy;
    };
    auto* zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->AddComponent<HordeDestinationZone>();
    MakeScene(MakeZone(zoneObject, HordeDestinationZone::Type::Circle), false);
    auto* blockerObject = Engine::GameObject::Create("Barricade");
    auto* blocker = blockerObject->AddComponent<LoopAttackOnTraversingBlocked>();
    host.StepFrames(1);  // Start joins the bridge; the holder below answers after it
    blocker->AddRetriveModels([this] { return static_cast<Tundralis::IModelsHolder*>(&models); });
    blocker->SetLookAt(&blockerObject->GetTransform());
    Enemy* wolf = SpawnOn(PointA);
    ASSERT_NE(wolf, nullptr);
    auto* traversing = wolf->GetEnemyComponentOfType<EnemyTraversingBehavior>();
    // Proves that the wolf was marching, so that the false after the trigger is the blocker's
    // doing.
    ASSERT_TRUE(traversing->IsTraversing);
    blocker->OnTriggerEnter(*wolf->GetGameObject()->GetComponent<Engine::SphereCollider>());
    EXPECT_FALSE(traversing->IsTraversing);
    // The traversal stops at once on entry, but the loop is given a few frames to get going.
    host.StepFrames(3);
    ASSERT_TRUE(blocker->IsLooping(*wolf));
    EXPECT_TRUE(wolf->Events().IgnoreEvents);
    for (int frame = 0; frame < 3; ++frame) {
        // The controller has no transition that would consume the trigger, so once set it stays
        // set. Clearing it before each frame shows that the loop sets it again every time, and not
        // just once.
        animator->ResetTrigger("FakeAttack");
        host.StepFrames(1);
        EXPECT_TRUE(animator->GetBool("FakeAttack")) << frame;
    }
    // The death reaches the pool through the Died handler subscribed in the maker, which releases
    // the enemy. The loop must be gone right after this call, with no frame in between.
    wolf->Autokill();
    EXPECT_FALSE(blocker->IsLooping(*wolf));
    // Lets one frame pass before the trigger is cleared, so a last attack already under way does
    // not count. After that, three frames must leave it unset.
    host.StepFrames(1);
    animator->ResetTrigger("FakeAttack");
    host.StepFrames(3);
    EXPECT_FALSE(animator->GetBool("FakeAttack"));
}

}  // namespace EnemyHordesTestsLocal
}  // namespace CombatTests
