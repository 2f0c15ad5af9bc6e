/*
 * Exercises enemy animation over a real animator: how variants of a state's clip are drawn and put
 * into the controller, how operations set animator parameters, and how clip events come back as
 * typed enemy events. The fixture writes small clip and controller files, and Make builds an enemy
 * whose animation component is set up before it wakes. Most checks then call Init, which draws the
 * variants, and read the animator or the EventReceived subscription. The last part follows a
 * wolf's lunge, where an attack event temporarily takes over the mover, the path following and the
 * behaviour tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "combat/enemies/LeggedEnemyAnimation.h"
#include "combat/enemies/WolfAnimation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyAnimationTestsLocal {

using Clip = EnemyAnimation::Clip;

// The clip names behind the two states, WolfIdle and WolfBite, are the keys under which variants
// replace them. Parameters are declared here because the tests read them back through the animator
// by these exact names.
constexpr const char* WolfController = R"({
  "name": "Wolf",
  "parameters": [{"name": "Attack", "type": "Trigger"}, {"name": "FakeAttack", "type": "Trigger"},
                 {"name": "AgroedShout", "type": "Trigger"}, {"name": "SnipeHit", "type": "Bool"},
                 {"name": "IsInteruptingIdle", "type": "Bool"}, {"name": "IsAgitated", "type": "Bool"},
                 {"name": "IsFocused", "type": "Bool"}, {"name": "IsLookingAround", "type": "Bool"},
                 {"name": "IsClimbing", "type": "Bool"}, {"name": "HasCooldown", "type": "Bool"},
                 {"name": "IdleOffset", "type": "Float"}, {"name": "Speed", "type": "Float"},
                 {"name": "Dead", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
              "states": [{"name": "Idle", "clip": "animation/WolfIdle.json"},
                         {"name": "Attack", "clip": "animation/WolfBite.json"}]}]})";

// An enemy animation on the animator's own object, over a wolf controller
// whose idle has three variants and whose attack has none.
class EnemyAnimationTest : public ::testing::Test {
protected:
    // The files must exist before Make loads a controller from them. Each clip's inner name equals
    // its file name, which lets the tests recognise a drawn clip by GetName. The fixed seed keeps
    // the draws repeatable.
    EnemyAnimationTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        Engine::Random::InitState(5);
        for (const char* name : {"WolfIdle", "WolfIdle2", "WolfIdle3", "WolfBite", "WolfLunge", "WolfBite2"})
            host.WriteContent(std::string("animation/") + name + ".json",
                              std::string(R"({"name": ")") + name + R"(", "length": 1, "loop": true})");
        host.WriteContent("animation/Wolf.controller.json", WolfController);
        // A controller without any parameters, for checking what Init does when HasCooldown and
        // IdleOffset are not declared.
        host.WriteContent("animation/Plain.controller.json", R"({"name": "Plain", "parameters": [],
            "layers": [{"name": "Base Layer", "defaultState": "Idle",
                        "states": [{"name": "Idle", "clip": "animation/WolfIdle.json"}]}]})");
        settings.Edit()._baseHp = 50.0f;
        // Above zero, so Init is expected to raise the HasCooldown flag.
        settings.Edit()._attackCooldown = 1.0f;
    }

    Clip Load(const std::string& name) {
        return Engine::AnimationWorld::For(host.GetRuntime()).LoadClip("animation/" + name + ".json");
    }

    // The key is the name of the controller's clip to be replaced. With useOverrides false the
    // clips are still listed but must not be drawn, which is how the default attack is set up in
    // Make.
    StateAnimations Variants(const std::string& key, std::vector<std::string> names, bool useOverrides = true) {
        StateAnimations animations;
        animations.baseAnimKey = key;
        animations.UseOverrides = useOverrides;
        for (const auto& name : names) animations.AnimationClips.push_back(Load(name));
        return animations;
    }

    // An enemy of class E whose animation is of class A, its variants set before it wakes.
    template <typename A, typename E = Enemy>
    E* Make(const std::string& controller = "animation/Wolf.controller.json", bool attackVariants = false) {
        // The stock animation part is left out because the callback adds one of class A instead;
        // with both, the enemy would carry two animations.
        EnemyParts parts;
        parts.animation = false;
        E* enemy = MakeEnemy<E>("Wolf", ContractTree, parts, [&](Engine::GameObject& object) {
            auto* animator = object.AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(
                Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController(controller));
            auto* animation = object.AddComponent<A>();
            animation->SetActiveAtStartup(true);
            // Idle and Attacking are the only states configured. Others, such as Death, have no
            // entry, and the tests use that for the refusal cases.
            EnemyAnimationsContainer container;
            container.Set(EnemyAnimationStateTypes::Idle, Variants("WolfIdle", {"WolfIdle", "WolfIdle2", "WolfIdle3"}));
            container.Set(EnemyAnimationStateTypes::Attacking, Variants("WolfBite", {"WolfBite", "WolfBite2"}, attackVariants));
            animation->SetContainer(std::move(container));
        });
        // Kept in the fixture for the tests, so a second Make in the same test redirects both
        // pointers to the newer enemy. The extra template keyword is required because E is a
        // dependent type here.
        animation = enemy->template GetEnemyComponentOfType<A>();
        animator = enemy->GetGameObject()->template GetComponent<Engine::Animator>();
        return enemy;
    }

    // Gives an empty name when the state has no drawn clip, so a comparison fails readably instead
    // of dereferencing a null clip.
    std::string IdleClip() const {
        Clip clip;
        return animation->TryGetStateAnimationClip(EnemyAnimationStateTypes::Idle, clip) ? clip->GetName() : "";
    }

    Tests::TestHost host;
    EnemySettings settings;
    EnemyAnimation* animation = nullptr;
    Engine::Animator* animator = nullptr;
};

// Each spawn draws the idle anew and the controller plays the drawn clip; a
// state whose variants are not used keeps the controller's clip.
TEST_F(EnemyAnimationTest, EverySpawnDrawsItsVariantsAndTheControllerPlaysThem) {
    Enemy* enemy = Make<EnemyAnimation>();
    Character* player = MakePlayer({5.0f, 0.0f, 0.0f});
    std::set<std::string> drawn;
    // Init and Dispose in turn stand for repeated spawns of one enemy. Twelve draws from three
    // variants miss one of them with a chance of about 3 × (2/3)^12 ≈ 2 %, and the fixed seed
    // takes even that out of the result.
    for (int spawn = 0; spawn < 12; ++spawn) {
        enemy->Init(player, &settings);
        const std::string idle = IdleClip();
        drawn.insert(idle);
        // The controller loaded from the file has been wrapped by an override controller, whose
        // entry for the key WolfIdle must be the very clip the animation reports as drawn.
        const auto* overrides = dynamic_cast<const Engine::AnimatorOverrideController*>(
            animator->GetRuntimeAnimatorController());
        ASSERT_NE(overrides, nullptr);
        ASSERT_NE(overrides->GetOverride("WolfIdle"), nullptr);
        EXPECT_EQ(overrides->GetOverride("WolfIdle")->GetName(), idle);
        enemy->Dispose();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"WolfIdle", "WolfIdle2", "WolfIdle3"}));
    Clip attack;
    // Make lists two attack clips but leaves their use switched off, so there is nothing drawn to
    // return and the controller's own WolfBite stays.
    EXPECT_FALSE(animation->TryGetStateAnimationClip(EnemyAnimationStateTypes::Attacking, attack));
    EXPECT_EQ(EnemyAnimation::GetRandomAnim(Variants("WolfBite", {"WolfBite2"}, false)), nullptr);
    // With a single usable variant the draw has only one possible outcome, so the name can be
    // checked exactly.
    EXPECT_EQ(EnemyAnimation::GetRandomAnim(Variants("WolfBite", {"WolfBite2"}))->GetName(), "WolfBite2");
}

TEST_F(EnemyAnimationTest, AStateIsSwappedAndRevertedToTheVariantNamedLikeItsKey) {
    Enemy* enemy = Make<EnemyAnimation>();
    enemy->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::Idle, Load("WolfLunge"));
    EXPECT_EQ(IdleClip(), "WolfLunge");
    // Reverting does not bring back the variant drawn at Init, which may have been WolfIdle2 or
    // WolfIdle3; it picks the listed clip whose name equals the key.
    animation->RevertStateOverride(EnemyAnimationStateTypes::Idle);
    EXPECT_EQ(IdleClip(), "WolfIdle");
    EXPECT_TRUE(host.GetLog().Messages(Engine::LogLevel::Warning).empty());

    // Three refusals, each for its own reason: a null clip for a configured state, a valid clip
    // for a state whose variants are not in use, and a state that was never configured. Each logs
    // one warning, in this order.
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::Idle, nullptr);
    animation->OverrideStateWithAnimation(EnemyAnimationStateTypes::Attacking, Load("WolfLunge"));
    animation->RevertStateOverride(EnemyAnimationStateTypes::Death);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"Provided clip is null or there is no state Idle overrides config",
                                        "Provided clip is null or there is no state Attacking overrides config",
                                        "There is no state Death overrides config"}));
    // The refused null clip left the earlier choice in place rather than clearing it.
    EXPECT_EQ(IdleClip(), "WolfIdle");
}

TEST_F(EnemyAnimationTest, InitSetsTheCooldownFlagAndAnIdleOffsetOnlyWhereTheControllerDeclaresIt) {
    Enemy* enemy = Make<EnemyAnimation>();
    enemy->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    EXPECT_TRUE(animator->GetBool("HasCooldown"));
    EXPECT_TRUE(animation->HasIdleOffsetParameter());
    // The offset is random, so only its range from 0 to 1 can be checked.
    const float offset = animator->GetFloat("IdleOffset");
    EXPECT_GE(offset, 0.0f);
    EXPECT_LE(offset, 1.0f);

    // The first enemy is removed and a frame stepped before the log is cleared, so nothing it logs
    // on the way out can be mistaken for a warning about the second one.
    host.GetRuntime().Destroy(enemy->GetGameObject());
    host.StepFrames(1);
    host.GetLog().Clear();
    Enemy* plain = Make<EnemyAnimation>("animation/Plain.controller.json");
    EXPECT_FALSE(animation->HasIdleOffsetParameter());
    settings.Edit()._attackCooldown = 0.0f;
    plain->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    // Only the cooldown flag is unknown to this controller; the offset is never asked for.
    const auto warnings = host.GetLog().Messages(Engine::LogLevel::Warning);
    // Other warnings are allowed; the loop only rules out one that mentions the offset, and also
    // passes when there are none.
    for (const auto& warning : warnings) EXPECT_EQ(warning.find("IdleOffset"), std::string::npos) << warning;
}

// The operation is a plain function pointer, so the lambdas in the list below cannot capture
// anything and receive the animation as their argument.
struct ParameterCase {
    std::string name;
    void (*operation)(EnemyAnimation&);
    const char* parameter;
    bool expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const ParameterCase& c, std::ostream* out) { *out << c.name; }

class EnemyAnimationParameters : public EnemyAnimationTest, public ::testing::WithParamInterface<ParameterCase> {};

TEST_P(EnemyAnimationParameters, EachOperationSetsItsParameter) {
    Enemy* enemy = Make<EnemyAnimation>();
    enemy->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    GetParam().operation(*animation);
    EXPECT_EQ(animator->GetBool(GetParam().parameter), GetParam().expected);
}

// Each name becomes part of a test name, so it must be unique in the list and made of letters,
// digits and underscores. The last case first sets the flag and then resets it, so its false
// result proves the reset and not merely an untouched default.
INSTANTIATE_TEST_SUITE_P(
    Operations, EnemyAnimationParameters,
    ::testing::Values(
        ParameterCase{"Focused", [](EnemyAnimation& a) { a.TurnFocused(true); }, "IsFocused", true},
        ParameterCase{"Agitated", [](EnemyAnimation& a) { a.ToggleAgitatedState(true); }, "IsAgitated", true},
        ParameterCase{"LookingAround", [](EnemyAnimation& a) { a.TurnLookingAround(true); }, "IsLookingAround", true},
        ParameterCase{"IdleInterruption", [](EnemyAnimation& a) { a.ToggleIdleInteruption(true); }, "IsInteruptingIdle",
                      true},
        ParameterCase{"Climbing", [](EnemyAnimation& a) { a.ToggleIsClimbing(true); }, "IsClimbing", true},
        ParameterCase{"SnipeHit", [](EnemyAnimation& a) { a.PlaySnipeHit(); }, "SnipeHit", true},
        ParameterCase{"SnipeHitReset",
                      [](EnemyAnimation& a) {
                          a.PlaySnipeHit();
                          a.ResetSnipeHit();
                      },
                      "SnipeHit", false}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return info.param.name; });

// The function is the name written in a clip's event, the type is what the subscriber must
// receive. The two are spelled differently in some cases, so the pairing has to be listed in full.
struct ReceiverCase {
    std::string name;
    const char* function;
    int intParameter;
    EnemyAnimationEventType type;
    int index;
};

void PrintTo(const ReceiverCase& c, std::ostream* out) { *out << c.name; }

class ClipEventReceivers : public EnemyAnimationTest, public ::testing::WithParamInterface<ReceiverCase> {};

// A clip event reaches the receiver of its name on the animator's object,
// which forwards it to the event controller's subscription.
TEST_P(ClipEventReceivers, ForwardTheirEventWithItsIndex) {
    // No Init here: the receivers must already work once the object is awake.
    Make<EnemyAnimation>();
    std::vector<std::pair<EnemyAnimationEventType, int>> received;
    // The subscription is local and declared after the list it writes to, so it ends before that
    // list is destroyed.
    Engine::Subscription subscription(animation->EventReceived,
                                      [&](EnemyAnimationEventType type, int index) { received.emplace_back(type, index); });
    Engine::AnimationEvent event;
    event.functionName = GetParam().function;
    event.intParameter = GetParam().intParameter;
    // The event is delivered within this call, without stepping a frame. Exactly one entry is
    // expected, which also catches a receiver that forwards twice.
    animator->FireEvent(event, *Load("WolfBite"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, GetParam().type);
    EXPECT_EQ(received[0].second, GetParam().index);
}

// The attack start uses index 2 because a receiver that dropped the number would still pass with
// 0.
INSTANTIATE_TEST_SUITE_P(
    Receivers, ClipEventReceivers,
    ::testing::Values(
        ReceiverCase{"HitCharacter", "HitCharacter", 0, EnemyAnimationEventType::HitCharacter, 0},
        ReceiverCase{"AttackStartedCarriesItsIndex", "AttackStarted", 2, EnemyAnimationEventType::AttackStarted, 2},
        ReceiverCase{"AttackEnded", "AttackEnded", 0, EnemyAnimationEventType::AttackEnded, 0},
        ReceiverCase{"AttackInterruption", "CheckForAttackInteruption", 0,
                     EnemyAnimationEventType::CheckForAttackInteruption, 0},
        ReceiverCase{"ShoutEnded", "AgroedShoutEnded", 0, EnemyAnimationEventType::AgroedShoutCompleted, 0},
        ReceiverCase{"IdleInterruptionEnded", "IdleInteruptEnded", 0, EnemyAnimationEventType::IdleInteruptionDone, 0}),
    [](const ::testing::TestParamInfo<ReceiverCase>& info) { return info.param.name; });

TEST_F(EnemyAnimationTest, FakeAttackClipEventsMarkItInProgressAndSoundEventsAreReceivedQuietly) {
    Make<EnemyAnimation>();
    Engine::AnimationEvent event;
    event.functionName = "FakeAttackStarted";
    animator->FireEvent(event, *Load("WolfBite"));
    EXPECT_TRUE(animation->FakeAttackAnimationInProgress);
    event.functionName = "FakeAttackEnded";
    animator->FireEvent(event, *Load("WolfBite"));
    EXPECT_FALSE(animation->FakeAttackAnimationInProgress);
    // These names have receivers with no effect the test can see; what counts is that the animator
    // finds one and does not log that it is missing.
    for (const char* quiet : {"PlaySfx3D", "PlaySound3D", "PlaySfx3DStopOnClipChanged"}) {
        event.functionName = quiet;
        animator->FireEvent(event, *Load("WolfBite"));
    }
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "has no receiver"));
}

TEST_F(EnemyAnimationTest, ABaseAnimationReportsItsDeathCompletedInTheSameCall) {
    Make<EnemyAnimation>();
    int completed = 0;
    Engine::Subscription subscription(animation->EventReceived, [&](EnemyAnimationEventType type, int) {
        if (type == EnemyAnimationEventType::DeathCompleted) ++completed;
    });
    // No frame is stepped and no clip event is fired, so the completion has to come out of Die
    // itself.
    animation->Die();
    EXPECT_EQ(completed, 1);
}

// A legged death sets its flag and waits for the clip's DeathCompleted
// event, which starts the sinking; movement sets the speed.
TEST_F(EnemyAnimationTest, ALeggedDeathWaitsForItsClipThenSinks) {
    Enemy* enemy = Make<LeggedEnemyAnimation>();
    enemy->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    auto* legged = dynamic_cast<LeggedEnemyAnimation*>(animation);
    // Only the length of the velocity matters: sqrt(3² + 4²) = 5.
    legged->SetMovement({3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 5.0f);
    int completed = 0;
    Engine::Subscription subscription(animation->EventReceived, [&](EnemyAnimationEventType type, int) {
        if (type == EnemyAnimationEventType::DeathCompleted) ++completed;
    });
    legged->Die();
    EXPECT_TRUE(animator->GetBool("Dead"));
    // Nothing may be reported yet. A completion at this point would mean that the legged class
    // still behaves like the base animation, which reports at once.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(legged->IsSinking());
    Engine::AnimationEvent event;
    event.functionName = "DeathCompleted";
    animator->FireEvent(event, *Load("WolfBite"));
    EXPECT_TRUE(legged->IsSinking());
    // Three seconds of game time for the sinking. The total must still be one, so neither the clip
    // event nor the end of the sinking may report the death a second time.
    host.StepFrames(30, 0.1f);
    EXPECT_EQ(completed, 1);
}

// The speed follows the velocity, however little it changes, and is set
// again by the same velocity once anything else changed the animator's
// values: another writer, a rebind, a new controller.
TEST_F(EnemyAnimationTest, ALeggedSpeedFollowsTheVelocityAndIsSetAgainAfterAnyOtherChange) {
    Enemy* enemy = Make<LeggedEnemyAnimation>();
    enemy->Init(MakePlayer({5.0f, 0.0f, 0.0f}), &settings);
    auto* legged = dynamic_cast<LeggedEnemyAnimation*>(animation);
    const glm::vec3 walking{3.0f, 0.0f, 4.0f};
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        glm::vec3 velocity;
    };
    // The cases run in order on one animation and build on each other: "the same again" means
    // something only because the case before it set the same velocity. A cached speed that ignored
    // outside changes would fail at "another writer", where the animator holds 9 and must return
    // to 5.
    const std::vector<Case> cases{
        {"the first", [] {}, walking},
        {"the same again", [] {}, walking},
        {"another writer", [&] { animator->SetFloat("Speed", 9.0f); }, walking},
        {"a rebind", [&] { animator->Rebind(); }, walking},
        {"a little more", [] {}, walking + glm::vec3(0.0f, 0.0f, 1e-4f)},
        {"standing", [] {}, glm::vec3(0.0f)},
        {"standing again after another writer", [&] { animator->SetFloat("Speed", 2.0f); }, glm::vec3(0.0f)},
        {"a new controller",
         [&] {
             // The case before ended standing, so the walking velocity is set first. Otherwise the
             // call after the swap would bring a new velocity and pass without proving that the
             // new controller was noticed.
             legged->SetMovement(walking);
             animator->SetRuntimeAnimatorController(
                 Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Wolf.controller.json"));
         },
         walking},
    };
    for (const Case& test : cases) {
        // The disturbance comes first and the movement after it. For "a little more" the length is
        // about 5.00008 instead of 5, a gap far wider than the tolerance of EXPECT_FLOAT_EQ, so an
        // update skipped as too small would be caught.
        test.meanwhile();
        legged->SetMovement(test.velocity);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), glm::length(test.velocity)) << test.what;
    }
    // Without a controller there is nothing to set (and nothing to warn of);
    // with one again the speed is set.
    animator->SetRuntimeAnimatorController(nullptr);
    legged->SetMovement(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "parameter 'Speed' does not exist"));
    animator->SetRuntimeAnimatorController(
        Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/Wolf.controller.json"));
    // The same velocity as in the call without a controller. If that call had been remembered as
    // done, the speed would stay unset here.
    legged->SetMovement(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f) << "a controller again";
}

// A wolf 6 m from the player with a melee range of 2 and a lunge speed
// multiplier of 3: the attack's start carries it towards where the player
// stood then, its path following held and its speed raised meanwhile.
class WolfLungeTest : public EnemyAnimationTest {
protected:
    // The distance of 6 m is beyond the melee range of 2 and within the ranged range of 8, which
    // is what makes the attack a lunge. The base speed of 2 and the multiplier of 3 give the 6 m/s
    // expected while it lasts.
    WolfLungeTest() {
        wolfSettings.Edit()._baseHp = 50.0f;
        wolfSettings.Edit()._meleeAttackRange = 2.0f;
        wolfSettings.Edit()._notAgitatedSpeed = 2.0f;
        wolfSettings._advancedFight = true;
        wolfSettings._rangedAttackRange = 8.0f;
        wolfSettings._rangedAttackSpeedMultiplier = 3.0f;
        wolf = Make<WolfAnimation, Wolf>("animation/Wolf.controller.json", true);
        wolfAnimation = dynamic_cast<WolfAnimation*>(animation);
        // Set before Init, so the variants are in place when the wolf's clips are drawn. WolfLunge
        // is not among the ordinary attack clips, which lets a test tell by name which list a clip
        // came from.
        wolfAnimation->SetRangedAttackAnimations(Variants("WolfBite", {"WolfLunge"}));
        player = MakePlayer({0.0f, 0.0f, 6.0f});
        wolf->Init(player, &wolfSettings);
        // Without a target there would be no position for the lunge to aim at, so this has to
        // precede the attack events.
        wolf->GainTarget(player);
        mover = wolf->GetGameObject()->GetComponent<RecordingMover>();
        pathfinding = wolf->Pathfinding();
    }

    // Reads the flag from the behaviour tree itself, so the tests see what the tree's tasks would
    // see and not a copy kept by the animation.
    bool TreeBlocked() const {
        return BehaviorExtensions::GetVariableValue<bool>(wolf->BehaviorTree(), EnemyAIVariables::lAnimationBlockedState);
    }

    WolfSettings wolfSettings;
    Wolf* wolf = nullptr;
    WolfAnimation* wolfAnimation = nullptr;
    Character* player = nullptr;
    RecordingMover* mover = nullptr;
    EnemyPathfindingBehaviour* pathfinding = nullptr;
};

TEST_F(WolfLungeTest, TheLungeStopsAQuarterMeleeRangeShortOfWhereThePlayerStoodAndRestoresTheMover) {
    animation->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 0);
    EXPECT_TRUE(wolfAnimation->IsLunging());
    // The base speed of 2 times the multiplier of 3.
    EXPECT_FLOAT_EQ(mover->MaxSpeed(), 6.0f);
    EXPECT_TRUE(pathfinding->IsPathfindOverridden());
    EXPECT_TRUE(TreeBlocked());
    player->GetTransform()->SetPosition({5.0f, 0.0f, 6.0f});  // the lunge aims where it stood
    // Four seconds in all, while the way of 5.5 m at 6 m/s needs less than one, so the lunge is
    // long over when the position is read.
    host.StepFrames(200, 0.02f);
    const glm::vec3 stop = wolf->GetTransform()->GetPosition();
    EXPECT_LE(glm::distance(stop, glm::vec3(0.0f, 0.0f, 6.0f)), 0.5f);
    // The wolf covers 6 × 0.02 = 0.12 m a frame and stops in the first frame that brings it within
    // 0.5 m, a quarter of the melee range. It therefore ends between 0.38 and 0.5 m from the spot;
    // the last term allows for rounding.
    EXPECT_GT(glm::distance(stop, glm::vec3(0.0f, 0.0f, 6.0f)), 0.5f - 6.0f * 0.02f - 1e-4f);
    // The player has moved to x = 5, so any sideways drift would show the wolf chasing it instead
    // of the old spot.
    EXPECT_NEAR(stop.x, 0.0f, 1e-4f);
    EXPECT_FALSE(wolfAnimation->IsLunging());
    EXPECT_FLOAT_EQ(mover->MaxSpeed(), 2.0f);
    EXPECT_FALSE(pathfinding->IsPathfindOverridden());
    EXPECT_FALSE(TreeBlocked());
}

// The function takes the base fixture because the class that runs the cases is itself
// parameterised by this struct and so can only be declared after it. The lambdas cast down to that
// class, which is what the running test object is.
struct LungeEndCase {
    std::string name;
    void (*end)(WolfLungeTest&);
};

void PrintTo(const LungeEndCase& c, std::ostream* out) { *out << c.name; }

// The accessors are public because the lambdas in the case list are not members and cannot reach
// the protected fields of the fixture.
class WolfLungeEnds : public WolfLungeTest, public ::testing::WithParamInterface<LungeEndCase> {
public:
    WolfAnimation* Animation() { return wolfAnimation; }
    Wolf* TheWolf() { return wolf; }
    Tests::TestHost& Host() { return host; }
};

// However the lunge ends, the speed and path following come back once.
TEST_P(WolfLungeEnds, RestoreSpeedAndPathFollowing) {
    animation->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 0);
    // Three frames carry the wolf about 0.36 m of its 5.5 m, so each ending strikes in the middle
    // of the lunge and not after it has stopped by itself.
    host.StepFrames(3, 0.02f);
    GetParam().end(*this);
    host.StepFrames(3, 0.02f);
    EXPECT_FALSE(wolfAnimation->IsLunging());
    EXPECT_FLOAT_EQ(mover->MaxSpeed(), 2.0f);
    EXPECT_FALSE(pathfinding->IsPathfindOverridden());
    // Compared exactly and without a tolerance: after the end even a tiny remaining step in ten
    // frames counts as a failure.
    const glm::vec3 before = wolf->GetTransform()->GetPosition();
    host.StepFrames(10, 0.02f);
    EXPECT_EQ(wolf->GetTransform()->GetPosition(), before) << "nothing moves the wolf afterwards";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WolfLungeEnds,
    ::testing::Values(LungeEndCase{"AttackEnded",
                                   [](WolfLungeTest& t) {
                                       static_cast<WolfLungeEnds&>(t).Animation()->RaiseAnimationEvent(
                                           EnemyAnimationEventType::AttackEnded);
                                   }},
                      LungeEndCase{"Released", [](WolfLungeTest& t) { static_cast<WolfLungeEnds&>(t).TheWolf()->Dispose(); }},
                      LungeEndCase{"NextAttackStartThenItsEnd",
                                   [](WolfLungeTest& t) {
                                       auto& ends = static_cast<WolfLungeEnds&>(t);
                                       // A second start arrives while the speed is already raised.
                                       // If it stored the current 6 as the speed to restore, the
                                       // single end that follows would leave the mover at 6
                                       // instead of 2.
                                       ends.Animation()->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 1);
                                       ends.Host().StepFrames(2, 0.02f);
                                       ends.Animation()->RaiseAnimationEvent(EnemyAnimationEventType::AttackEnded);
                                   }}),
    [](const ::testing::TestParamInfo<LungeEndCase>& info) { return info.param.name; });

TEST_F(WolfLungeTest, AWolfWithoutAdvancedFightAlwaysPlaysTheLungeClipAndNeverMoves) {
    // The wolf is released and initialised again around the change of the setting, since the clips
    // are drawn at Init and the first draw was made with advanced fight on. The target has to be
    // gained anew as well.
    wolf->Dispose();
    wolfSettings._advancedFight = false;
    wolf->Init(player, &wolfSettings);
    wolf->GainTarget(player);
    Clip attack;
    ASSERT_TRUE(animation->TryGetStateAnimationClip(EnemyAnimationStateTypes::Attacking, attack));
    // The name proves the source: WolfLunge is listed only among the ranged clips, while the
    // ordinary attack offers WolfBite and WolfBite2.
    EXPECT_EQ(attack->GetName(), "WolfLunge");
    animation->RaiseAnimationEvent(EnemyAnimationEventType::AttackStarted, 0);
    // 0.4 s would take a lunging wolf about 2.4 m forward, so an unchanged position clearly shows
    // that none began.
    host.StepFrames(20, 0.02f);
    EXPECT_FALSE(wolfAnimation->IsLunging());
    EXPECT_EQ(wolf->GetTransform()->GetPosition(), glm::vec3(0.0f));
}

}  // namespace EnemyAnimationTestsLocal
}  // namespace CombatTests
