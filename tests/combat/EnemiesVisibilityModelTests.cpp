/*
 * Checks how a model driven by a camera decides which spawned wolves count as visible and which
 * have their AI switched off. The fixture wires a spawn model to a recording resolver; a test
 * spawns a wolf, moves it sideways at a depth of 10 m, runs Frame, then compares the recorded
 * event strings, the AI switch and the number of plane computations. The model remembers its
 * decisions between updates, so later expectations in a test depend on the frames before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/population/EnemiesVisibilityModel.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemiesVisibilityModelTestsLocal {

// A camera at the origin looking down +z (60 degrees, square view) and wolves
// placed by a recording resolver 10 m ahead. A unit box there touches the view
// widened by 12 % per side while its centre is below x = 8.1 and the one
// widened by 18 % below 8.6: x = 8.4 lies between the two.
class VisibilityTest : public SpineTests::SpineFixture {
protected:
    // The player, the settings and the resolver have to be ready before the first spawn, and the
    // spawn model is built and loaded before the visibility model takes its raw pointer.
    VisibilityTest() {
        RegisterSpawnTestTypes();
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::SceneObjectsRegistry::Clear();
        ReadySaving();
        settings.Edit()._baseHp = 50.0f;
        player = MakePlayer(glm::vec3(0.0f, 0.0f, -5.0f));
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetAspect(1.0f);
        // Runs inside a forced spawn. The name uses the count before the push, so the first wolf
        // is Wolf0 and the second Wolf1, as the expected event lists spell them.
        RecordingResolver::MakeEntity() = [this] {
            Enemy* enemy = MakeEnemy<Enemy>("Wolf" + std::to_string(enemies.size()), ContractTree);
            Enemy::Parts parts;
            parts.health = enemy->HealthComponent();
            parts.behaviorTree = enemy->BehaviorTree();
            parts.renderer = enemy->GetGameObject()->AddComponent<Engine::Renderer>();
            enemy->SetParts(parts);
            enemy->Init(player, &settings);
            enemies.push_back(enemy);
            return enemy;
        };
        factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
        point = MakeDenPoint(typeid(Enemy));
        spawn = std::make_unique<EntitiesSpawnModel>(models, factory, Tundralis::Scene::E1_TheBeginning,
                                                     std::vector<EntitySpawnPoint*>{point});
        spawn->LoadSync();
        model = std::make_unique<EnemiesVisibilityModel>(spawn.get(), camera);
        // Both events write into one list, so the tests check their order too: the change of the
        // whole set is expected before the enemy's own event.
        journal.emplace_back(model->OnVisibilityChanged, [this](bool any) { events.push_back(any ? "any" : "none"); });
        journal.emplace_back(model->OnEnemyVisibilityChanged, [this](Enemy& e, bool in) {
            events.push_back(e.GetName() + (in ? " in" : " out"));
        });
    }
    ~VisibilityTest() override {
        model->Dispose();
        spawn->Dispose();
        // The callback is static and captures this fixture; left in place, it would refer to a
        // destroyed object during the next test.
        RecordingResolver::MakeEntity() = nullptr;
        Tundralis::SceneObjectsRegistry::Clear();
    }
    // The resolver appends the new wolf during ForceEntitySpawn, which is why enemies.back() is
    // the one just asked for.
    Enemy& Spawn(float x) {
        spawn->ForceEntitySpawn(typeid(Enemy), std::nullopt, {}, EntitiesSpawnModel::Points{point}, true);
        Enemy& enemy = *enemies.back();
        MoveTo(enemy, x);
        return enemy;
    }
    static void MoveTo(Enemy& enemy, float x) { enemy.GetTransform()->SetPosition(glm::vec3(x, 0.0f, 10.0f)); }
    void Frame() {
        host.StepFrames(1);
        model->Update();
    }
    static bool LogicOn(Enemy& enemy) { return enemy.Pathfinding()->IsAiEnabled(); }

    Tests::TestHost host;
    FakeModels models;
    EntitiesSpawnResolversFactorySettings factory;
    EntitySpawnPoint* point = nullptr;
    std::unique_ptr<EntitiesSpawnModel> spawn;
    WolfSettings settings;
    Character* player = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<Enemy*> enemies;
    std::unique_ptr<EnemiesVisibilityModel> model;
    // Declared after the model and so destroyed before it: the subscriptions end while the events
    // they refer to still exist.
    std::vector<Engine::Subscription> journal;
    std::vector<std::string> events;
};

TEST_F(VisibilityTest, BetweenTheTwoMarginsAnEnemyKeepsWhateverVisibilityAndLogicItHad) {
    // Without a margin this box would leave the view at 10.5 × tan 30° + 0.5 ≈ 6.56, measured at
    // its far face, so at 8.4 only the widened views decide.
    Enemy& wolf = Spawn(8.4f);
    Frame();
    EXPECT_FALSE(model->IsCountedVisible(wolf)) << "not entered from between the margins";
    EXPECT_TRUE(LogicOn(wolf)) << "not far enough to be switched off";
    MoveTo(wolf, 0.0f);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"any", "Wolf0 in"}));
    MoveTo(wolf, 8.4f);
    Frame();
    EXPECT_TRUE(model->IsCountedVisible(wolf)) << "not left from between the margins";
    MoveTo(wolf, 30.0f);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"any", "Wolf0 in", "none", "Wolf0 out"}));
    EXPECT_FALSE(LogicOn(wolf));
    MoveTo(wolf, 8.4f);
    Frame();
    EXPECT_FALSE(LogicOn(wolf)) << "off stays off between the margins";
    MoveTo(wolf, 1.0f);
    Frame();
    EXPECT_TRUE(LogicOn(wolf));
}

TEST_F(VisibilityTest, AnEnemyThatLeftItsOriginAndIsNotTraversingIsNeverCulled) {
    Enemy& roamer = Spawn(40.0f);
    roamer.LeftOriginArea = true;
    Enemy& traveller = Spawn(40.0f);
    traveller.LeftOriginArea = true;
    traveller.IsTraversing = true;
    // No update ran between the spawns and the flags. Both wolves stand in the same place and
    // differ only in IsTraversing, which makes the traveller subject to culling again.
    Frame();
    EXPECT_TRUE(LogicOn(roamer));
    EXPECT_FALSE(LogicOn(traveller));
}

TEST_F(VisibilityTest, PlanesAreComputedOnlyWhenTheViewChangesAndLogicIsToggledOnlyOnChange) {
    Enemy& far = Spawn(40.0f);
    Enemy& farther = Spawn(50.0f);
    Frame();
    const int planes = model->PlaneComputations();
    // One computation for the entering set and one for the leaving set, shared by both wolves;
    // computing per wolf would give 4.
    EXPECT_EQ(planes, 2);
    EXPECT_FALSE(model->IsEnemyVisible(far));
    EXPECT_EQ(model->PlaneComputations(), planes) << "asked again in the same frame";
    // Once off, further frames far away call nothing on the enemy.
    far.Pathfinding()->ToggleAi(true);
    Frame();
    // The AI was switched on from outside. The model compares with the state it remembers, not
    // with the enemy's, so it sees no change to act on.
    EXPECT_TRUE(LogicOn(far)) << "the model did not switch it off a second time";
    EXPECT_EQ(model->PlaneComputations(), planes) << "a still camera keeps its planes";
    // The camera moved between the two wolves: the sets follow the new view,
    // each once it is tested (both wolves enter, so the leaving set is not).
    EXPECT_FALSE(LogicOn(farther));
    // The wolves at 40 and 50 are now 5 m to either side of the view's axis, within even the
    // unwidened limit of about 6.56.
    camera->GetTransform()->SetPosition(glm::vec3(45.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(model->PlaneComputations(), planes + 1);
    EXPECT_TRUE(LogicOn(farther)) << "switched on in the moved view";
    // At 30 degrees the unwidened limit shrinks to 10.5 × tan 15° + 0.5 ≈ 3.3, so wolves 5 m off
    // the axis are outside the plain view.
    camera->SetFieldOfView(30.0f);
    Frame();
    EXPECT_EQ(model->PlaneComputations(), planes + 3) << "a changed projection: the seen wolves test both sets";
}

TEST_F(VisibilityTest, ADisabledRendererLeavesAtOnceAndNoEnemiesClearsTheSetWithOneEvent) {
    Enemy& wolf = Spawn(0.0f);
    Frame();
    wolf.MainRenderer()->SetEnabled(false);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"any", "Wolf0 in", "none", "Wolf0 out"}));
    wolf.MainRenderer()->SetEnabled(true);
    Frame();
    events.clear();
    // A released enemy gets no "out" of its own; only the change of the whole set is reported.
    spawn->ReleaseEntity(wolf);
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"none"});
}

// The passes keep each slot's state while the slot holds the same enemy: one
// that moves up into a released one's slot brings its own state, and after
// Dispose every enemy starts afresh. The far wolf is never culled, so it is
// considered each frame.
TEST_F(VisibilityTest, AnEnemyInAReleasedOnesSlotKeepsItsOwnStateAndDisposeForgetsThemAll) {
    Enemy& seen = Spawn(0.0f);
    Enemy& unseen = Spawn(30.0f);
    unseen.GetEnemyComponentOfType<EnemyViewHandler>()->OverrideOffScreenOptimization(true);
    Frame();
    ASSERT_EQ(events, (std::vector<std::string>{"any", "Wolf0 in"}));
    events.clear();
    spawn->ReleaseEntity(seen);
    Frame();
    EXPECT_TRUE(events.empty()) << "the far wolf neither left nor entered";
    EXPECT_FALSE(model->IsCountedVisible(unseen));
    // Dispose drops the remembered state but not the subscribers: the events expected below still
    // arrive, and Update works again afterwards.
    model->Dispose();
    MoveTo(unseen, 0.0f);
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"any", "Wolf1 in"}));
    EXPECT_TRUE(model->IsCountedVisible(unseen));
}

TEST_F(VisibilityTest, PlanesAreWorkedOutOnlyForAnUpdateThatTestsARenderer) {
    Frame();
    camera->GetTransform()->SetPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(model->PlaneComputations(), 0) << "no enemy to test";
    Enemy& wolf = Spawn(0.0f);
    Frame();
    EXPECT_EQ(model->PlaneComputations(), 1) << "the wolf entering tests only the entering set";
    EXPECT_TRUE(model->IsCountedVisible(wolf));
    // The camera stood still, so the entering set is reused and the second computation is the
    // leaving set's first.
    MoveTo(wolf, 30.0f);
    Frame();
    EXPECT_EQ(model->PlaneComputations(), 2);
    EXPECT_FALSE(LogicOn(wolf));
}

// The off-screen pass reads the live list the visibility pass read, unless
// that pass raised events: their listeners may have changed the list.
TEST_F(VisibilityTest, AnEnemySpawnedByAVisibilityListenerIsCulledInTheSameUpdate) {
    Spawn(0.0f);
    Enemy* spawned = nullptr;
    // The null check limits the listener to one extra wolf, which is moved to x = 40 before the
    // running Update goes on.
    journal.emplace_back(model->OnEnemyVisibilityChanged, [&](Enemy&, bool in) {
        if (in && spawned == nullptr) spawned = &Spawn(40.0f);
    });
    Frame();
    ASSERT_NE(spawned, nullptr);
    EXPECT_FALSE(LogicOn(*spawned));
}

TEST_F(VisibilityTest, WithoutACameraNothingHappensAndNothingIsVisible) {
    Enemy& wolf = Spawn(0.0f);
    // A second model over the same spawn model. The wolf stands straight ahead, so only the
    // missing camera explains the negative answers.
    EnemiesVisibilityModel blind(spawn.get(), nullptr);
    blind.Update();
    EXPECT_FALSE(blind.IsEnemyVisible(wolf));
    EXPECT_FALSE(blind.IsCountedVisible(wolf));
    EXPECT_TRUE(LogicOn(wolf));
}

}  // namespace EnemiesVisibilityModelTestsLocal
}  // namespace CombatTests
