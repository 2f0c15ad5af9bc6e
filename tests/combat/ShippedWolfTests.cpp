/*
 * Runs the wolf from the shipped content against a code-built world and checks its behaviour from
 * outside: blackboard flags, current target, events, clips and position. The fixture registers
 * types, lays a floor, scans it for navigation, then loads the settings and instantiates avatar
 * and wolf. Tests about hunting call Wake, which starts the behaviour tree; the climbing, snow and
 * sitting tests leave the tree off and drive one component directly. Time passes only through
 * StepFrames, in the frame tests here at 0.05 s a frame, so loops over frames are time limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemiesSettings.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/EnemyClimbBehaviour.h"
#include "combat/enemies/EnemySittingBehaviour.h"
#include "combat/enemies/EnemySnowInteractionBehaviour.h"
#include "combat/enemies/DestructibleForEnemy.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/enemies/WolfAnimation.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/async/Routine.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshLink.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/navigation/RegisterPlatformNavigationTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/ScannedNavigation.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "world/RegisterWorldTypes.h"
#include "world/snow/DestructibleManyMeshController.h"

namespace CombatTests {
namespace ShippedWolfTestsLocal {

namespace V = EnemyAIVariables;

// The two child names must match the Character fields that refer to them. The capsule's centre at
// 0.9 is half its height of 1.8, which puts its bottom at the object's origin, so the avatar
// stands on the floor when placed at y 0.
constexpr const char* PlayerTemplate = R"({"name": "Player", "components": [
    {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
    {"$type": "Engine.CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
    {"$type": "Tundralis.Gameplay.Character", "fields": {"_chestTransform": "Chest", "_headTransform": "Head"}}],
  "children": [{"name": "Chest", "position": [0, 1.1, 0]}, {"name": "Head", "position": [0, 1.6, 0]}]})";

// The shipped wolf (template, tree, animation controller and settings) on a
// 60 x 60 floor with its navigation mesh, and the avatar well away.
class ShippedWolfTest : public ::testing::Test {
protected:
    ShippedWolfTest() : host(Tests::ShippedContentDir()) {
        // The wolf template names the game's enemy layer.
        Engine::LayerMask::Set(Tests::ShippedLayers());
        // Templates and assets name their types by string, so registration has to come before the
        // settings are loaded and before either template is instantiated.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformBtTypes(types);
        Engine::RegisterPlatformPhysicsTypes(types);
        Engine::RegisterPlatformAnimationTypes(types);
        Brask::RegisterFrameworkTypes(types);
        Engine::RegisterPlatformNavigationTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        Tundralis::Gameplay::RegisterWorldTypes(types);
        Tundralis::RegisterCombatTypes(types);
        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top face lies at y 0, the height the tests
        // use for the ground.
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        // Follows the floor, which is the surface the mesh is made from. Geometry added later
        // needs another scan, as the ledge test does.
        Tests::ScannedNavigation(host);
        settingsHandle = catalogue.LoadAsset<EnemiesSettings>("Settings/EnemiesSettings");
        const auto* all = settingsHandle.ResultAs<EnemiesSettings>();
        // Stays null when the asset or its wolf entry is not found. Fatal gtest assertions cannot
        // be used in a constructor, so the tests that need the settings assert on this pointer
        // first.
        settings = all != nullptr ? all->Get(typeid(Tundralis::EntitiesSpawnSystem::WolfEnemyNormal)) : nullptr;
        player = Engine::Instantiate(PlayerTemplateOf())->GetComponent<Character>();
        player->GetGameObject()->SetActive(true);
        player->GetTransform()->SetPosition({0, 0, 25});
        wolf = Engine::Instantiate(host.GetRuntime().LoadTemplate("Wolf"))->GetComponent<Wolf>();
    }
    // The layer names are global to the process; clearing them keeps this fixture's names out of
    // tests that run later.
    ~ShippedWolfTest() override { Engine::LayerMask::Set({}); }
    // Made here, never written into the shipped folder.
    const Engine::Template& PlayerTemplateOf() {
        // Held in the fixture because the function returns a reference to it. A second call
        // replaces the template and ends the life of the earlier one.
        playerTemplate = std::make_unique<Engine::Template>(
            "TestPlayer", "TestPlayer.json", std::make_unique<nlohmann::json>(nlohmann::json::parse(PlayerTemplate)));
        return *playerTemplate;
    }
    // The wolf given the avatar, thinking and moving.
    void Wake() {
        // The wolf gets its avatar and settings before the tree is enabled, so the first tick
        // already has them to work with.
        wolf->Init(player, settings);
        wolf->ToggleAiComponents(true, false);
        wolf->BehaviorTree()->Tree().Enable();
    }
    bool TreeBool(std::string_view name) const {
        return BehaviorExtensions::GetVariableValue<bool>(wolf->BehaviorTree(), name);
    }

    // Declared first because the catalogue below is initialised from its runtime. Members are
    // destroyed in reverse order, so the host also outlives the catalogue and the handle.
    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle settingsHandle;
    std::unique_ptr<Engine::Template> playerTemplate;
    const EnemySettings* settings = nullptr;
    Character* player = nullptr;
    Wolf* wolf = nullptr;
};

// The avatar walks up to the wolf: it focuses first, aggroes within its
// range, runs to the avatar on the mesh and its bite lands.
TEST_F(ShippedWolfTest, FocusesAggroesChasesOnTheMeshAndBites) {
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(wolf, nullptr);
    Wake();
    // Declared before the subscription, whose callback holds a reference to it; locals are
    // destroyed in reverse order, so the counter outlives the callback.
    int bites = 0;
    Engine::Subscription bite(wolf->Events().DamageCharacter, [&](Enemy&) { ++bites; });
    host.StepFrames(30, 0.05f);
    EXPECT_FALSE(TreeBool(V::rHasFocus)) << "25 m away is out of every range";

    player->GetTransform()->SetPosition({0, 0, 12});
    bool focused = false;
    // Waits at most 40 * 0.05 = 2 s and stops on the first focused frame.
    for (int i = 0; i < 40 && !focused; ++i) {
        host.StepFrames(1, 0.05f);
        focused = TreeBool(V::rHasFocus);
    }
    EXPECT_TRUE(focused);

    // About 8.5 m from the origin (the root of 36 + 36), nearer than the 12 m used for focus.
    player->GetTransform()->SetPosition({6, 0, 6});
    bool aggro = false;
    for (int i = 0; i < 100 && !aggro; ++i) {
        host.StepFrames(1, 0.05f);
        aggro = wolf->CurrentTarget() == player;
    }
    ASSERT_TRUE(aggro);
    // Taken after the aggro, so the distance checked at the end measures the chase and not any
    // earlier movement.
    const glm::vec3 start = wolf->GetTransform()->GetPosition();
    // Up to 20 s for the run and the bite, ending with the first bite so that the position below
    // is the one it bit from.
    for (int i = 0; i < 400 && bites == 0; ++i) host.StepFrames(1, 0.05f);
    EXPECT_GT(bites, 0) << "the wolf stands at " << wolf->GetTransform()->GetPosition().x << ", "
                        << wolf->GetTransform()->GetPosition().z;
    EXPECT_LT(glm::distance(wolf->GetTransform()->GetPosition(), glm::vec3(6, 0, 6)), 2.0f);
    EXPECT_GT(glm::distance(wolf->GetTransform()->GetPosition(), start), 5.0f);
    // The height check catches a wolf that reached the avatar but left the floor on the way.
    EXPECT_NEAR(wolf->GetTransform()->GetPosition().y, 0.0f, 0.3f);
}

// A shot that it survives, or the gunshot's wave, makes a wolf that only
// watches the avatar from beyond its aggro range go for it: it takes the
// avatar as its target, runs to it and bites.
TEST_F(ShippedWolfTest, AForcedEncounterMakesAWatchingWolfComeAndBite) {
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(wolf, nullptr);
    const glm::vec3 avatar{0, 0, 11};
    player->GetTransform()->SetPosition(avatar);
    Wake();
    int bites = 0;
    Engine::Subscription bite(wolf->Events().DamageCharacter, [&](Enemy&) { ++bites; });
    host.StepFrames(60, 0.05f);
    EXPECT_TRUE(TreeBool(V::rHasFocus)) << "11 m away is in the focus band, beyond the aggro range";
    // Focus alone must not set a target; otherwise the forced encounter below would have nothing
    // to prove.
    ASSERT_EQ(wolf->CurrentTarget(), nullptr);
    const glm::vec3 start = wolf->GetTransform()->GetPosition();
    // From 11 m away this allows the wolf half a metre of drift towards the avatar, so it has
    // watched and not approached.
    EXPECT_GT(glm::distance(start, avatar), 10.5f);

    wolf->ForceEncounter();
    // The tree takes it up once the wait it is in has run out.
    for (int i = 0; i < 40 && wolf->CurrentTarget() == nullptr; ++i) host.StepFrames(1, 0.05f);
    ASSERT_EQ(wolf->CurrentTarget(), player);
    EXPECT_TRUE(TreeBool(V::rHasAggro));
    EXPECT_FALSE(TreeBool("l_EncounterForced")) << "the tree answered the event";
    for (int i = 0; i < 400 && bites == 0; ++i) host.StepFrames(1, 0.05f);
    EXPECT_GT(bites, 0);
    EXPECT_LT(glm::distance(wolf->GetTransform()->GetPosition(), avatar), 2.0f);
    // The bite must not make it drop the target it was forced to take.
    EXPECT_EQ(wolf->CurrentTarget(), player);
}

// The shipped wolf plays its climb clip on its own clip player (1.2 s), and
// only then stands at the link's end.
TEST_F(ShippedWolfTest, ClimbsALinkWithItsOwnClip) {
    ASSERT_NE(settings, nullptr);
    wolf->Init(player, settings);
    auto* climb = wolf->GetEnemyComponentOfType<EnemyClimbBehaviour>();
    ASSERT_NE(climb, nullptr);
    ASSERT_NE(wolf->GetEnemyComponentOfType<EnemyAnimation>()->CustomAnimationPlayer(), nullptr);
    // The traversal is filled in by hand and its routine started on the behaviour itself, so this
    // test needs neither a link in the mesh nor a path.
    Tundralis::Gameplay::OffMeshLinkTraversal link;
    link.firstPosition = {1, 0, 0};
    link.secondPosition = {1, 2, 3};
    Engine::StartRoutine(*climb, climb->OnTraverseOffMeshLink(link));
    // 0.1 s in, the clip must be playing and the wolf not yet at the end point. The 24 frames
    // further down bring the total to 1.3 s, just past the 1.2 s clip.
    host.StepFrames(2, 0.05f);
    EXPECT_TRUE(climb->IsClimbing());
    EXPECT_TRUE(wolf->GetEnemyComponentOfType<EnemyAnimation>()->CustomAnimationPlayer()->IsClipPlaying());
    EXPECT_NE(wolf->GetTransform()->GetPosition(), glm::vec3(1, 2, 3));
    host.StepFrames(24, 0.05f);
    EXPECT_FALSE(climb->IsClimbing());
    // An exact comparison: the wolf has to be put on the end point, not merely close to it.
    EXPECT_EQ(wolf->GetTransform()->GetPosition(), glm::vec3(1, 2, 3));
}

// A ledge 2 m up across the whole floor, reached only by a link: the wolf
// sent up there walks to the link, its mover hands the link to the climb
// behaviour, which plays the climb clip, and the wolf goes on upstairs.
TEST_F(ShippedWolfTest, ClimbsOntoALedgeOverTheMeshsLinkAndGoesOn) {
    ASSERT_NE(settings, nullptr);
    auto* ledge = Engine::GameObject::Create("Ledge");
    // Centred at y 1 and 2 high, the ledge has its top at y 2. It spans z 5 to 15 and the floor's
    // full 60 in x, so there is no way round it. The link starts 1.5 m before its face and ends
    // 1.5 m behind its edge.
    ledge->GetTransform().SetPosition({0, 1, 10});
    ledge->AddComponent<Engine::BoxCollider>()->SetSize({60, 2, 10});
    auto* foot = Engine::GameObject::Create("LinkFoot");
    foot->GetTransform().SetPosition({0, 0, 3.5f});
    auto* lip = Engine::GameObject::Create("LinkLip");
    lip->GetTransform().SetPosition({0, 2, 6.5f});
    foot->AddComponent<Engine::NavmeshLink>()->SetEnd(&lip->GetTransform());
    // The fixture's scan ran before the ledge and the link existed, so the mesh must be built
    // again to contain them.
    Engine::NavigationService::Active()->Scan();
    const glm::vec3 upstairs{0, 2, 11};
    // Checks the mesh on its own first, so a missing link fails here and not as a wolf that never
    // arrives.
    ASSERT_TRUE(Engine::NavigationService::Active()->Graph()->IsPathPossible({0, 0, 0}, upstairs));

    // The tree is not enabled, so the destination set below is not competing with the tree's own
    // decisions.
    wolf->Init(player, settings);
    auto* climb = wolf->GetEnemyComponentOfType<EnemyClimbBehaviour>();
    ASSERT_NE(climb, nullptr);
    wolf->Pathfinding()->SetNextDestination(upstairs, true);
    int climbingFrames = 0;
    for (int i = 0; i < 300; ++i) {
        host.StepFrames(1, 0.05f);
        climbingFrames += climb->IsClimbing() ? 1 : 0;
        // Both conditions are needed: the loop must not end in mid-climb, even if the destination
        // already counts as reached. The limit is 300 frames, or 15 s.
        if (!climb->IsClimbing() && wolf->Pathfinding()->IsCurrentDestinationReached()) break;
    }
    // The 1.2 s clip at 0.05 s frames.
    EXPECT_GE(climbingFrames, 20);
    // 1.2 / 0.05 is 24 frames; the window of 20 to 26 leaves room for the frames in which the
    // climb starts and ends.
    EXPECT_LE(climbingFrames, 26);
    const glm::vec3 at = wolf->GetTransform()->GetPosition();
    EXPECT_NEAR(at.y, 2.0f, 0.3f);
    EXPECT_LT(std::hypot(at.x - upstairs.x, at.z - upstairs.z), 0.6f) << at.x << ", " << at.z;
}

TEST_F(ShippedWolfTest, HandsItsBodysSnowDestroyerToTheScenesSnow) {
    auto* snowObject = Engine::GameObject::Create("Snow");
    // The snow object is inactive before its controller is added; the test needs just the
    // controller's list of destroyers, not running snow.
    snowObject->SetActive(false);
    auto* snow = snowObject->AddComponent<Tundralis::Gameplay::DestructibleManyMeshController>();
    auto* behaviour = wolf->GetEnemyComponentOfType<EnemySnowInteractionBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    behaviour->EnableSnowInteraction(*snow);
    EXPECT_EQ(snow->DestroyerCount(), 1u);
    // Disabling must take out the same destroyer that enabling put in, or the count would not
    // return to zero.
    behaviour->DisableSnowInteraction(*snow);
    EXPECT_EQ(snow->DestroyerCount(), 0u);
}

// Seated by the sitting spawn parameter next to a crate, the shipped wolf
// idles on its seated clip and stands up through its sit-to-stand shout;
// the shout's end puts its standing idles back.
TEST_F(ShippedWolfTest, SitsBesideACrateAndStandsUpThroughItsShout) {
    ASSERT_NE(settings, nullptr);
    // The shipped game's layer names, for this test only.
    struct ShippedLayers {
        // Replaces the names set by the fixture. As a local object it clears them on every way out
        // of the test, including the early return of a failed ASSERT.
        ShippedLayers() { Engine::LayerMask::Set({{"Default", 0}, {"Destructible", 9}}); }
        ~ShippedLayers() { Engine::LayerMask::Set({}); }
    } layers;
    Tundralis::Gameplay::DestructibleObjectSettings thresholds;
    auto* crate = Engine::GameObject::Create("Crate");
    // The crate is assembled while inactive and switched on once its id, settings and components
    // are in place.
    crate->SetActive(false);
    // The same number that the table above gives to "Destructible", so a lookup by that name
    // matches the crate.
    crate->SetLayer(9);
    crate->GetTransform().SetPosition({2, 0.5f, 0});
    crate->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    crate->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
    auto* destructible = crate->AddComponent<Tundralis::Gameplay::DestructibleObject>();
    destructible->SetGuid("crate");
    destructible->SetSettings(&thresholds);
    crate->AddComponent<DestructibleForEnemy>();
    crate->SetActive(true);
    wolf->Init(player, settings);
    auto* sitting = wolf->GetEnemyComponentOfType<EnemySittingBehaviour>();
    ASSERT_NE(sitting, nullptr);
    EXPECT_FALSE(sitting->IsComponentActive()) << "only the sitting spawn parameter seats a wolf";
    // Wolf::Init has already run with this component inactive, so it is activated and then given
    // the wolf's values by hand. Only then can it look for a crate to sit by.
    sitting->ActivateComponent();
    EnemyComponent::InitValues values = wolf->GetInitValues();
    sitting->Init(values);
    sitting->PrepareDestructibleForEnemy();
    auto* animation = wolf->GetEnemyComponentOfType<EnemyAnimation>();
    // A state without a clip yields an empty string, so the comparisons fail with a readable name
    // instead of dereferencing a null clip.
    const auto clip = [animation](EnemyAnimationStateTypes state) {
        EnemyAnimation::Clip found;
        return animation->TryGetStateAnimationClip(state, found) && found ? found->GetName() : std::string();
    };
    EXPECT_TRUE(sitting->CanSitOnDestructible());
    EXPECT_EQ(clip(EnemyAnimationStateTypes::Idle), "WolfSitIdle");
    EXPECT_EQ(clip(EnemyAnimationStateTypes::AgroShout), "WolfSitToStand");
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());

    int shouts = 0;
    // Subscribed before the shout starts so that its completion cannot be missed.
    Engine::Subscription shouted(wolf->Events().AgroShoutCompleted, [&](Enemy&) { ++shouts; });
    animation->PlayAgroShout();
    for (int i = 0; i < 40 && shouts == 0; ++i) host.StepFrames(1, 0.05f);
    EXPECT_EQ(shouts, 1) << "the sit-to-stand clip ends the shout";
    const std::string idle = clip(EnemyAnimationStateTypes::Idle);
    // Either standing idle is accepted, so the test does not depend on which of the two is picked.
    EXPECT_TRUE(idle == "WolfIdle" || idle == "WolfIdle2") << idle;
    EXPECT_EQ(clip(EnemyAnimationStateTypes::AgroShout), "WolfShout");
}

}  // namespace ShippedWolfTestsLocal
}  // namespace CombatTests
