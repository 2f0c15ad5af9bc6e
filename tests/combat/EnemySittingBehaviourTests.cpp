/*
 * Checks how an enemy picks a nearby seat, swaps its idle and shout clips to seated ones, turns to
 * face the seat and later stands up again. The fixture builds one enemy with its own animation set
 * and places crates around it on demand. A test then calls PrepareDestructibleForEnemy, which
 * searches and seats the enemy at once, and steps frames just where the turn matters. Standing up
 * is driven by the enemy's events. Clip names, yaw and listener counts are what the tests observe.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BlockableNavmeshMover.h"
#include "combat/enemies/DestructibleForEnemy.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyAnimationsContainer.h"
#include "combat/enemies/EnemySittingBehaviour.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/LayerMask.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemySittingBehaviourTestsLocal {

constexpr int DestructibleLayer = 9;

// An enemy at the origin looking along +z whose idle and shout have standing
// and seated variants, with seats placed around it.
class SittingTest : public ::testing::Test {
protected:
    // The order matters: layers and types are registered first, then the clips are written, then
    // the controller that refers to them, and last the enemy that loads both.
    SittingTest() {
        // The layer table is global state, so the destructor sets it back to empty for the tests
        // that follow.
        Engine::LayerMask::Set({{"Default", 0}, {"Destructible", DestructibleLayer}});
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        for (const char* name : {"StandIdle", "StandShout", "SitIdle", "SitToStand"})
            host.WriteContent(std::string("animation/") + name + ".json",
                              std::string(R"({"name": ")") + name + R"(", "length": 1, "loop": true})");
        host.WriteContent("animation/Seated.controller.json", R"({"name": "Seated", "parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "clip": "animation/StandIdle.json"},
                                   {"name": "Shout", "clip": "animation/StandShout.json"}]}]})");
        settings.Edit()._baseHp = 50.0f;
        EnemyParts parts;
        // The lambda below adds an EnemyAnimation with its own container, so the helper's
        // animation part is turned off.
        parts.animation = false;
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, parts, [this](Engine::GameObject& object) {
            object.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Seated.controller.json"));
            auto* animation = object.AddComponent<EnemyAnimation>();
            animation->SetActiveAtStartup(true);
            EnemyAnimationsContainer container;
            // The container starts with the standing clips, so an enemy that never finds a seat
            // still resolves StandIdle and StandShout.
            container.Set(EnemyAnimationStateTypes::Idle, Variants("StandIdle", "StandIdle"));
            container.Set(EnemyAnimationStateTypes::AgroShout, Variants("StandShout", "StandShout"));
            animation->SetContainer(std::move(container));
            sitting = object.AddComponent<EnemySittingBehaviour>();
            sitting->SetActiveAtStartup(true);
            // Chosen to split the seats used below: those at 2.5 and 3 units are in range, those
            // at 6 are out.
            sitting->SetSearchRange(4.0f);
            // Standing idle and shout come first, then the seated pair. Each seated variant keeps
            // the standing clip's name as its key and changes just the clip, so both variants fill
            // the same slot.
            sitting->SetAnimations(Variants("StandIdle", "StandIdle"), Variants("StandShout", "StandShout"),
                                   Variants("StandIdle", "SitIdle"), Variants("StandShout", "SitToStand"));
        });
        animation = enemy->GetEnemyComponentOfType<EnemyAnimation>();
        // The player starts 30 units away. The settings are passed by address, so they have to
        // live as long as the enemy uses them.
        enemy->Init(MakePlayer({30, 0, 0}), &settings);
    }
    ~SittingTest() override { Engine::LayerMask::Set({}); }

    // Builds an animation entry with overrides on and a single clip. The key and the clip are
    // separate so that a seated clip can be filed under a standing key.
    StateAnimations Variants(const std::string& key, const std::string& clip) {
        StateAnimations animations;
        animations.baseAnimKey = key;
        animations.UseOverrides = true;
        animations.AnimationClips.push_back(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadClip("animation/" + clip + ".json"));
        return animations;
    }

    // A crate of 10 health at `position` on `layer`, a seat unless `seat` is false.
    DestructibleForEnemy* Seat(const glm::vec3& position, int layer = DestructibleLayer) {
        auto* object = Engine::GameObject::Create("Crate");
        // The crate is switched off while it is put together and switched on at the end, once
        // layer, position, collider, health, guid and settings are in place.
        object->SetActive(false);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        auto* crate = object->AddComponent<Tundralis::Gameplay::DestructibleObject>();
        // The counter is raised before use, giving crate1, crate2 and so on, so crates within one
        // test never share a guid.
        crate->SetGuid("crate" + std::to_string(++crates));
        crate->SetSettings(&thresholds);
        auto* seat = object->AddComponent<DestructibleForEnemy>();
        object->SetActive(true);
        return seat;
    }

    // Gives an empty string when the state has no clip, so a missing clip fails a comparison by
    // name and is not dereferenced.
    std::string Clip(EnemyAnimationStateTypes state) const {
        EnemyAnimation::Clip clip;
        return animation->TryGetStateAnimationClip(state, clip) ? clip->GetName() : "";
    }
    float Yaw() const {
        const glm::vec3 f = enemy->GetTransform()->Forward();
        // The x component goes first, so yaw is 0 looking along +z and 90 looking along +x.
        return glm::degrees(std::atan2(f.x, f.z));
    }
    bool MovementBlocked() const {
        return enemy->GetGameObject()->GetComponent<BlockableNavmeshMover>()->IsBlocked();
    }

    Tests::TestHost host;
    EnemySettings settings;
    Tundralis::Gameplay::DestructibleObjectSettings thresholds;
    Enemy* enemy = nullptr;
    EnemyAnimation* animation = nullptr;
    EnemySittingBehaviour* sitting = nullptr;
    int crates = 0;
};

// Seats at 1.5 (wrong layer), 2.5 and 3 (both edges within range) and 6 (out
// of range) units: the nearest destructible one is taken; the enemy sits,
// holds still and turns over half a second to the seat's look point.
TEST_F(SittingTest, TheNearestSeatOnTheDestructibleLayerSeatsTheEnemyFacingIt) {
    // The closest crate of the four, but on layer 0. If the search ignored layers, this one would
    // win at 1.5 units.
    Seat({0, 0, -1.5f}, 0);
    DestructibleForEnemy* nearest = Seat({2.5f, 0, 0});
    Seat({0, 0, 3.0f});
    Seat({-6, 0, 0});
    sitting->PrepareDestructibleForEnemy();
    EXPECT_EQ(sitting->DestructibleForSitting(), nearest);
    // No frame has been stepped yet: the seat, both clips and the movement block are in place as
    // soon as the call returns.
    EXPECT_TRUE(sitting->CanSitOnDestructible());
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::Idle), "SitIdle");
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::AgroShout), "SitToStand");
    EXPECT_TRUE(MovementBlocked());
    // 20 * 0.0125 = 0.25 seconds, half of the turn. The next 30 frames bring the total to 0.625
    // seconds, past its end.
    host.StepFrames(20, 0.0125f);
    const float halfway = Yaw();
    EXPECT_GT(halfway, 1.0f);
    host.StepFrames(30, 0.0125f);
    // The target yaw is atan2(2.5, 1), about 68.2 degrees. Facing the crate's centre at (2.5, 0,
    // 0) would give 90 instead.
    EXPECT_NEAR(Yaw(), glm::degrees(std::atan2(2.5f, 1.0f)), 0.1f) << "facing (2.5, 0, 1)";
    EXPECT_GT(Yaw(), halfway);
}

TEST_F(SittingTest, WithoutASeatInRangeTheEnemyStandsAndKeepsMoving) {
    Seat({-6, 0, 0});
    sitting->PrepareDestructibleForEnemy();
    EXPECT_EQ(sitting->DestructibleForSitting(), nullptr);
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::Idle), "StandIdle");
    EXPECT_FALSE(MovementBlocked());
}

// Destroying the seat changes nothing at once; the next return to the origin stands the enemy up.
TEST_F(SittingTest, ADestroyedSeatKeepsTheEnemySeatedUntilItNextReturnsToItsOrigin) {
    DestructibleForEnemy* seat = Seat({2.5f, 0, 0});
    sitting->PrepareDestructibleForEnemy();
    ASSERT_EQ(Clip(EnemyAnimationStateTypes::Idle), "SitIdle");
    // 100 damage against 10 health destroys the crate in one call. The seat then stops being
    // usable at once, while the clips stay seated until the event below.
    seat->Destructible()->ApplyDamage(100.0f, true, false);
    EXPECT_FALSE(sitting->CanSitOnDestructible());
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::Idle), "SitIdle");
    EXPECT_EQ(seat->Destructible()->Destroyed.ListenerCount(), 0u) << "let go once destroyed";
    // Sent by name through the behaviour tree, so the path from the tree to the sitting component
    // is covered too.
    enemy->BehaviorTree()->Tree().SendEvent("ReturnedToOrigin");
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::Idle), "StandIdle");
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::AgroShout), "StandShout");
}

TEST_F(SittingTest, AGainedTargetStopsTheTurnAndTheShoutsEndStandsTheEnemy) {
    Seat({2.5f, 0, 0});
    sitting->PrepareDestructibleForEnemy();
    // 0.125 seconds, a quarter of the turn, so it is still running when the target is gained.
    host.StepFrames(10, 0.0125f);
    ASSERT_TRUE(sitting->IsTurningToSeat());
    enemy->Events().OnTargetGained.Raise(*enemy);
    EXPECT_FALSE(sitting->IsTurningToSeat());
    const float stopped = Yaw();
    // Half a second more, as long as a full turn. An unstopped turn would have moved the yaw well
    // away from the stored value.
    host.StepFrames(40, 0.0125f);
    EXPECT_FLOAT_EQ(Yaw(), stopped);
    // Gaining the target ends the turn; the end of the shout is what puts both standing clips
    // back.
    enemy->Events().AgroShoutCompleted.Raise(*enemy);
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::Idle), "StandIdle");
    EXPECT_EQ(Clip(EnemyAnimationStateTypes::AgroShout), "StandShout");
}

// Released to the pool, the enemy no longer listens to its old seat nor to its own events.
TEST_F(SittingTest, DisposeLetsGoOfTheSeatAndTheEnemysEvents) {
    DestructibleForEnemy* seat = Seat({2.5f, 0, 0});
    sitting->PrepareDestructibleForEnemy();
    // Confirms that sitting down did add a listener, so the zero after Dispose shows a removal and
    // not a subscription that never happened.
    ASSERT_EQ(seat->Destructible()->Destroyed.ListenerCount(), 1u);
    enemy->Dispose();
    EXPECT_EQ(seat->Destructible()->Destroyed.ListenerCount(), 0u);
    EXPECT_EQ(sitting->DestructibleForSitting(), nullptr);
    EXPECT_FALSE(sitting->CanSitOnDestructible());
    EXPECT_EQ(enemy->Events().OnReturnedToOrigin.ListenerCount(), 0u);
}

}  // namespace EnemySittingBehaviourTestsLocal
}  // namespace CombatTests
