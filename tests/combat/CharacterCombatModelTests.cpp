/*
 * Drives CharacterCombatModel one 0.05 s frame at a time and checks its states, shots, target
 * choice, line of sight, kill events, health regeneration and the avatar's health bar. A test sets
 * up the gun first, then builds the model with Make, puts targets in the scene registry and calls
 * Frames, which moves the clock, the host and the model in a fixed order. Damage lands when
 * ShotLands sends the animation event, so firing and impact are checked separately. The registry,
 * the audio services and the layer names are global state that the base fixture resets on both
 * sides of a test.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/core/AudioServices.h"
#include "audio/music/IMusicPlayer.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/player/CharacterCombatModel.h"
#include "combat/player/HealthProgressBarView.h"
#include "combat/player/IHealthProgressBarViewModel.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/TypesPool.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "items/Rarity.h"
#include "items/catalogue/RifleSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/Gun.h"
#include "items/inventory/GunFactory.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "player/character/CharacterAnimationEventType.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/combat/CombatTargetFixture.h"
#include "tests/combat/EnemyTestSupport.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "combat/spawn/EntitiesSpawnResolversFactorySettings.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/SilentMusicPlayer.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace CharacterCombatModelTestsLocal {

using Tundralis::Gameplay::CharacterCombatModel;
using Tundralis::Gameplay::CharacterCombatState;
using Tundralis::Gameplay::GunDamage;
using Tundralis::Gameplay::GunDamageTypeValuePair;
using Tundralis::EntitiesSpawnSystem::EntitiesSpawnResolversFactorySettings;

// Records the music sub-states the model asks for. A request whose fades and ignore flag match the
// expected ones is stored as the bare name, such as "Combat"; one that differs gets a suffix, so a
// plain list comparison in a test also checks the fade arguments.
class RecordingSubStates : public Tests::SilentMusicPlayer {
public:
    std::vector<std::string> subStates;
    // True by default, so a model built by Make asks for "Main" at once. A test that wants silence
    // must clear this before Make.
    bool playing = true;
    void ApplySubState(std::string_view sub, float fadeOut, float fadeIn, bool ignoreIfSame) override {
        subStates.push_back(std::string(sub) + (fadeOut == 3.0f && fadeIn == 0.5f && ignoreIfSame ? "" : " (fades?)"));
    }
    bool HasActiveMusicState() const override { return playing; }
};

// These numbers are bound to layer names in the fixture's constructor. As a mask a layer becomes a
// shifted bit, so WallLayer as shoot-through is 1 << 3 = 8.
constexpr int WallLayer = 3;
constexpr int VisionBlockLayer = 12;

// The avatar at the origin with a burst rifle (first shot after 0.3 s, then
// every 0.2 s, bursts of 3, 1 s of rest, range 8, 10 damage) and targets in
// the registry. Each frame advances the gameplay clock by 0.05 s.
class CharacterCombatTest : public SpineTests::SpineFixture {
protected:
    // The global registries are cleared first, so that nothing left by an earlier test becomes a
    // candidate target. The music fake has to be registered before Make, because the model already
    // asks for its calm sub-state while it is being built.
    CharacterCombatTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        KorvaneAudio::AudioServices::Clear();
        KorvaneAudio::AudioServices::Register<KorvaneAudio::IMusicPlayer>(&music);
        Engine::LayerMask::Set({{"Default", 0}, {"Wall", WallLayer}, {"VisionBlock", VisionBlockLayer}});
        player = MakePlayer(glm::vec3(0.0f));
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*player);
        rifleSettings.SetEquipmentSlot(Tundralis::EquipmentSlot::Gun);
        rifleSettings.SetTimings(0.3f, 0.2f);
        rifleSettings.SetBurst(3, 1.0f);
        rifleSettings.SetRange(8.0f);
        rifleSettings.SetDamage({GunDamageTypeValuePair{GunDamage::Default, 10.0f}});
    }
    // The model goes first because it was given raw pointers to the spawn model and the
    // world-space UI. The entity factory is shared between tests, so it is reset here together
    // with the other global state.
    ~CharacterCombatTest() override {
        if (model) model->Dispose();
        if (worldSpaceUI) worldSpaceUI->Dispose();
        if (spawn) spawn->Dispose();
        RecordingResolver::MakeEntity() = nullptr;
        KorvaneAudio::AudioServices::Clear();
        Engine::LayerMask::Set({});
        Tundralis::SceneObjectsRegistry::Clear();
    }

    // Reads rifleSettings as they are now, so a test that needs another range sets it before this
    // call, as the sight tests do.
    void EquipRifle() {
        auto made = Tundralis::GunFactory::CreateGunFromSettings("rifle-1", Tundralis::Rarity::Common, rifleSettings,
                                                                 nullptr, 0, 0, false);
        // The raw pointer is taken before the move, which leaves `made` null. The holder then owns
        // the gun and the equipment manager is handed a reference to it.
        Tundralis::Gun* gun = made.get();
        holder.AddItem(Tundralis::ItemId::Rifle_m, std::move(made));
        equipment.EquipItem(*gun);
    }
    // Takes the pointers to the player, spawn model and world-space UI as they stand at the call,
    // so whatever a test needs of these must exist before it. The last two stay null in tests that
    // do not create them.
    void Make(int shootThrough = 0) {
        CharacterCombatModel::Collaborators c;
        c.character = player;
        c.equipment = &equipment;
        c.interaction = interaction.get();
        c.shootThroughLayerMask = shootThrough;
        // The model reads its time through this callback, so time passes for it just as far as
        // Frames advances `now`.
        c.clock = [this] { return now; };
        c.spawn = spawn.get();
        c.worldSpaceUI = worldSpaceUI.get();
        model = std::make_unique<CharacterCombatModel>(std::move(c));
        // Subscribed after construction, so `states` holds the changes but not the initial
        // NotInCombat.
        model->StateChanged().Subscribe([this](CharacterCombatState state) { states.push_back(state); });
        // The event also fires with false when a shot ends; just the starts are time-stamped,
        // which lets tests measure the gaps between shots.
        model->OnShot().Subscribe([this](bool on) {
            if (on) shots.push_back(now);
        });
    }
    // A registry target at `position`, its sphere at chest height.
    TestTarget* Target(const std::string& name, glm::vec3 position) {
        // The radius is 0.4 and the centre is one unit above the target's origin, so a wall placed
        // at height 1 covers it.
        TestTarget* target = MakeTarget(name, position, 0.4f, 0, {0.0f, 1.0f, 0.0f});
        Tundralis::SceneObjectsRegistry::IncludeIdLessObject<Tundralis::Gameplay::Enemies::ICombatTarget>(target);
        return target;
    }
    // The box is 4 wide, 4 high and 0.2 thick around its centre. At {0, 1, 2} it spans x from -2
    // to 2, y from -1 to 3 and z from 1.9 to 2.1, which cuts the line from the origin to a target
    // at z = 5.
    Engine::Collider* Wall(glm::vec3 position, int layer, bool trigger = false) {
        auto* object = Engine::GameObject::Create("Wall");
        object->SetLayer(layer);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({4.0f, 4.0f, 0.2f});
        box->SetIsTrigger(trigger);
        return box;
    }
    // The order matters: the clock moves first, so the model sees the new time; the host steps
    // next, so scene changes are in place before the model looks for targets; the UI comes last
    // and handles bars the model has just shown in the same frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            now += Step;
            host.StepFrames(1, Step);
            model->Update();
            if (worldSpaceUI) worldSpaceUI->Update();
        }
    }
    // Frames until the animation would report the shot's impact, then the event.
    void ShotLands() { model->HandleAnimationEvent(Tundralis::Gameplay::CharacterAnimationEventType::GunShot); }

    // Also the finest time the tests can resolve, which is why the timing checks allow one or two
    // steps of tolerance.
    static constexpr float Step = 0.05f;
    RecordingSubStates music;
    Character* player = nullptr;
    std::unique_ptr<Tundralis::Gameplay::CharacterInteractionModel> interaction;
    Tundralis::EquipmentHolder holder{nullptr};
    Tundralis::GunComponentsHolder components{nullptr};
    // Built from references to the two holders, so it must stay declared after them; members are
    // constructed in declaration order.
    Tundralis::EquipmentManager equipment{holder, components};
    Tundralis::RifleSettings rifleSettings;
    std::unique_ptr<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel> spawn;
    std::unique_ptr<Tundralis::UI::WorldSpaceUIModel> worldSpaceUI;
    // Declared after the objects it points to, so it is also destroyed before them.
    std::unique_ptr<CharacterCombatModel> model;
    float now = 0.0f;
    std::vector<CharacterCombatState> states;
    std::vector<float> shots;
};

// Follows one whole cycle at the level of frames: the first update finds the target and enters
// combat, the second starts shooting, and then four shots cover a full burst of three and the
// start of the next one.
TEST_F(CharacterCombatTest, CalmAtTheStartThenABurstOfThreeWithTheRiflesTimingsAndARestBeforeTheNext) {
    EquipRifle();
    Make();
    EXPECT_EQ(model->State(), CharacterCombatState::NotInCombat);
    EXPECT_EQ(music.subStates, std::vector<std::string>{"Main"});
    TestTarget* wolf = Target("Wolf", {0.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(model->CurrentTarget(), wolf);
    EXPECT_EQ(model->State(), CharacterCombatState::InCombat);
    EXPECT_EQ(music.subStates, (std::vector<std::string>{"Main", "Combat"}));
    Frames(1);
    ASSERT_EQ(model->State(), CharacterCombatState::Shooting);
    // The clock at the frame where shooting was first seen, about 0.1 s. The delay of 0.3 s before
    // the first shot counts from here, not from the moment the target appeared.
    const float entered = now;
    // Waits for shot number `shot` to start, then lands it before waiting for the next. The time
    // limit in the inner loop ends the test with a failed count rather than letting it hang if the
    // gun stops firing.
    for (int shot = 0; shot < 4; ++shot) {
        while (shots.size() <= static_cast<size_t>(shot) && now < 10.0f) Frames(1);
        ShotLands();
    }
    ASSERT_EQ(shots.size(), 4u);
    // An event can be noticed up to one frame late, because the model runs just once per step; the
    // extra 0.001 absorbs float rounding in the summed clock.
    EXPECT_NEAR(shots[0] - entered, 0.3f, Step + 1e-3f);
    EXPECT_NEAR(shots[1] - shots[0], 0.2f, Step + 1e-3f);
    EXPECT_NEAR(shots[2] - shots[1], 0.2f, Step + 1e-3f);
    // The rest, then aiming again before the next burst.
    EXPECT_NEAR(shots[3] - shots[2], 1.0f + 0.2f, 2 * Step + 1e-3f);
    // One hit per landed shot, each carrying the 10 damage set in the fixture.
    EXPECT_EQ(wolf->hits.size(), 4u);
    EXPECT_TRUE(wolf->hits[0].isRanged);
    EXPECT_TRUE(wolf->hits[0].shouldForceEncounter);
    EXPECT_EQ(wolf->hits[0].value, 10.0f);
}

// With no music playing at construction the request for "Main" is dropped and not made up for
// later: once music plays, "Combat" is the first and sole entry.
TEST_F(CharacterCombatTest, BeforeTheScenesMusicPlaysTheCalmAsksNothingAndTheFirstFightAfterItDoes) {
    EquipRifle();
    music.playing = false;
    Make();
    EXPECT_EQ(model->State(), CharacterCombatState::NotInCombat);
    EXPECT_TRUE(music.subStates.empty());
    music.playing = true;
    Target("Wolf", {0.0f, 0.0f, 5.0f});
    Frames(1);
    EXPECT_EQ(model->State(), CharacterCombatState::InCombat);
    EXPECT_EQ(music.subStates, std::vector<std::string>{"Combat"});
}

TEST_F(CharacterCombatTest, TheLastTargetDyingWhileShootingGoesBackToCombatThenCalmTwoSecondsLater) {
    EquipRifle();
    Make();
    TestTarget* wolf = Target("Wolf", {0.0f, 0.0f, 5.0f});
    // Equal to the rifle's damage per shot, so the first impact kills.
    wolf->health = 10.0f;
    Frames(2);
    while (shots.empty() && now < 5.0f) Frames(1);
    ShotLands();
    EXPECT_FALSE(wolf->IsAlive());
    // The impact itself leaves the state alone; the next update notices that the target is gone
    // and steps back from Shooting to InCombat.
    Frames(1);
    EXPECT_EQ(model->State(), CharacterCombatState::InCombat);
    EXPECT_FALSE(model->HasCurrentTarget());
    // The two seconds of waiting start when the loss is noticed, so they are measured from this
    // frame and not from the impact.
    const float lost = now;
    while (model->State() == CharacterCombatState::InCombat && now < 10.0f) Frames(1);
    EXPECT_EQ(model->State(), CharacterCombatState::NotInCombat);
    EXPECT_NEAR(now - lost, 2.0f, 2 * Step + 1e-3f);
    EXPECT_EQ(music.subStates.back(), "Main");
    // Leaving combat passes through InCombat again; there is no direct step from Shooting to
    // NotInCombat after a kill.
    EXPECT_EQ(states, (std::vector<CharacterCombatState>{CharacterCombatState::InCombat, CharacterCombatState::Shooting,
                                                          CharacterCombatState::InCombat,
                                                          CharacterCombatState::NotInCombat}));
}

// Pairs a gun's pause between shots with the aiming time expected after an interruption, which is
// the larger of that pause and a minimum: 0.2 gives 0.35, while 0.5 stays 0.5.
struct ReAimCase {
    const char* name;
    float timeBetweenShots;
    float reAim;
};

class ReAimAfterInterrupt : public CharacterCombatTest, public ::testing::WithParamInterface<ReAimCase> {};

// Interrupts a shot between its start and its impact, then measures how long the model aims at the
// new target before it fires again.
TEST_P(ReAimAfterInterrupt, ANewTargetMidShotIsAimedAtForTheGunsPauseButNeverLessThanAThirdOfASecond) {
    // A plain gun: the pause between its shots is the re-aim time.
    Tundralis::GunSettings pistol;
    pistol.SetEquipmentSlot(Tundralis::EquipmentSlot::Gun);
    pistol.SetTimings(0.3f, GetParam().timeBetweenShots);
    pistol.SetRange(8.0f);
    pistol.SetDamage({GunDamageTypeValuePair{GunDamage::Default, 1.0f}});
    auto made = Tundralis::GunFactory::CreateGunFromSettings("pistol", Tundralis::Rarity::Common, pistol, nullptr, 0, 0,
                                                             false);
    Tundralis::Gun* gun = made.get();
    holder.AddItem(Tundralis::ItemId::Handgun_block, std::move(made));
    equipment.EquipItem(*gun);
    Make();
    TestTarget* far = Target("Far", {0.0f, 0.0f, 6.0f});
    Frames(2);
    while (shots.empty() && now < 5.0f) Frames(1);
    // A closer target while the shot is in the air: the shot is dropped and aiming starts again.
    Target("Near", {0.0f, 0.0f, 3.0f});
    // Zeroing the health directly, without a hit, keeps Far's hit list empty, so the check below
    // would reveal a hit from the dropped shot.
    far->health = 0.0f;
    Frames(1);
    const float interrupted = now;
    Frames(1);
    // The impact event arrives after the interruption, as it would from an animation that is still
    // running, and must not damage the old target.
    ShotLands();
    EXPECT_TRUE(far->hits.empty());
    while (shots.size() < 2 && now < 5.0f) Frames(1);
    ASSERT_EQ(shots.size(), 2u);
    // Measured from the frame that dropped the shot. The gun's own delay before a first shot, 0.3
    // s here, is not what is expected: the quick gun has to wait 0.35 s.
    EXPECT_NEAR(shots[1] - interrupted, GetParam().reAim, Step + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Guns, ReAimAfterInterrupt,
                         ::testing::Values(ReAimCase{"QuickGunWaitsTheMinimum", 0.2f, 0.35f},
                                           ReAimCase{"SlowGunWaitsItsPause", 0.5f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both switches set a flag that the next update acts on, with different results: disabling leads
// to NotInCombat, while moving falls back to InCombat, since the target is still there.
TEST_F(CharacterCombatTest, MovingOrDisablingCombatEndsTheShotOnTheNextFrame) {
    EquipRifle();
    Make();
    Target("Wolf", {0.0f, 0.0f, 5.0f});
    std::vector<bool> shotEvents;
    // A second subscription that keeps the false events too, because `shots` drops them and the
    // end of the shot is what matters here.
    model->OnShot().Subscribe([&shotEvents](bool on) { shotEvents.push_back(on); });
    Frames(2);
    while (shots.empty() && now < 5.0f) Frames(1);
    model->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(model->State(), CharacterCombatState::NotInCombat);
    EXPECT_EQ(shotEvents, (std::vector<bool>{true, false}));
    model->SetEnabled(true);
    // Two frames, as at the start of a fight: one to enter combat and one to start shooting.
    Frames(2);
    EXPECT_EQ(model->State(), CharacterCombatState::Shooting);
    model->UpdateCharMotionVariable(true);
    Frames(1);
    EXPECT_EQ(model->State(), CharacterCombatState::InCombat);
}

TEST_F(CharacterCombatTest, TheGunRangeIsHorizontalAndInclusiveAndTheClosestCandidateWinsTiesByRegistryOrder) {
    EquipRifle();
    Make();
    Target("OutOfRange", {0.0f, 0.0f, 8.01f});
    Frames(1);
    EXPECT_FALSE(model->HasCurrentTarget());
    // At a height of 3 the straight distance is about 8.54, beyond the range of 8, yet the
    // horizontal distance is exactly 8. It is chosen, so height is ignored and the limit itself
    // counts as in range.
    TestTarget* edge = Target("AtTheEdge", {8.0f, 3.0f, 0.0f});
    // Equally far on the other side and registered second, so it loses the tie until the first
    // target dies.
    TestTarget* twin = Target("SameDistance", {-8.0f, 3.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(model->CurrentTarget(), edge);
    edge->health = 0.0f;
    Frames(1);
    EXPECT_EQ(model->CurrentTarget(), twin);
}

// One arrangement for the sight ray: where the target stands, what wall is put at z = 2, which
// layers can be shot through as a bit mask, and whether the target should be picked.
struct SightCase {
    const char* name;
    glm::vec3 target;
    int wallLayer;  // -1: no wall
    bool wallIsTrigger;
    int shootThrough;
    bool visible;
};

class Sight : public CharacterCombatTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, TheSightRaySeesTheTargetUnlessSomethingSolidOrAVisionBlockIsNearer) {
    // Widened from 8 to 20 so that the gun's range never decides the result; the target at 12 is
    // within range and must be refused by the sight ray alone.
    rifleSettings.SetRange(20.0f);
    EquipRifle();
    Make(GetParam().shootThrough);
    if (GetParam().wallLayer >= 0) Wall({0.0f, 1.0f, 2.0f}, GetParam().wallLayer, GetParam().wallIsTrigger);
    TestTarget* target = Target("Target", GetParam().target);
    Frames(1);
    EXPECT_EQ(model->CurrentTarget() == target, GetParam().visible);
}

// A trigger normally does not block, but one on the VisionBlock layer does, so the two trigger
// rows differ just in the layer. Likewise the two solid wall rows differ just in the mask.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sight,
    ::testing::Values(SightCase{"OpenGround", {0, 0, 5}, -1, false, 0, true},
                      SightCase{"BehindAWall", {0, 0, 5}, WallLayer, false, 0, false},
                      SightCase{"BehindAShootThroughWall", {0, 0, 5}, WallLayer, false, 1 << WallLayer, true},
                      SightCase{"BehindAVisionBlock", {0, 0, 5}, VisionBlockLayer, true, 0, false},
                      SightCase{"BehindAnotherTrigger", {0, 0, 5}, WallLayer, true, 0, true},
                      SightCase{"WithinHalfAUnitBehindAnything", {0, 0, 0.4f}, WallLayer, false, 0, true},
                      SightCase{"BeyondTheSightRay", {0, 0, 12}, -1, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The sight answer is kept while neither end moves and nothing in the ray's
// box changes: after frames of the same answer, each change gives the answer
// a fresh look gives.
class KeptSight;
// The callbacks take the pointers by reference, because setUp has to fill them in and a change may
// replace the target with a new one. They reach the scene through the KeptSight argument, hence
// the forward declaration above.
struct KeptSightCase {
    const char* name;
    int shootThrough;
    std::function<void(KeptSight&, TestTarget*&, Engine::Collider*&)> setUp;
    std::function<void(KeptSight&, TestTarget*&, Engine::Collider*&)> change;
    bool visibleBefore;
    bool visibleAfter;
};

// Re-exports the protected helpers as public, so that the lambdas in the case table, which are not
// members, can call them.
class KeptSight : public CharacterCombatTest, public ::testing::WithParamInterface<KeptSightCase> {
public:
    using CharacterCombatTest::Target;
    using CharacterCombatTest::Wall;
    Character* Player() const { return player; }
};

TEST_P(KeptSight, AChangeOfEitherEndOrOfWhatLiesAlongTheRayIsSeenAtOnce) {
    rifleSettings.SetRange(20.0f);
    EquipRifle();
    Make(GetParam().shootThrough);
    TestTarget* target = nullptr;
    Engine::Collider* wall = nullptr;
    GetParam().setUp(*this, target, wall);
    // Several identical frames give the model time to keep its answer. A single frame would not
    // show whether a kept answer is dropped when something changes.
    Frames(4);
    ASSERT_EQ(model->CurrentTarget() == target, GetParam().visibleBefore);
    GetParam().change(*this, target, wall);
    // Exactly one frame: an outdated answer that lasted even one update would fail the check.
    Frames(1);
    EXPECT_EQ(model->CurrentTarget() == target, GetParam().visibleAfter);
}

const auto InFront = [](KeptSight& test, TestTarget*& target, Engine::Collider*&) {
    target = test.Target("Target", {0.0f, 0.0f, 5.0f});
};
// Returns a setUp function with the layer and trigger flag captured by value, since it runs long
// after this call has returned.
const auto BehindAWall = [](int layer, bool trigger) {
    return [layer, trigger](KeptSight& test, TestTarget*& target, Engine::Collider*& wall) {
        wall = test.Wall({0.0f, 1.0f, 2.0f}, layer, trigger);
        target = test.Target("Target", {0.0f, 0.0f, 5.0f});
    };
};

// The rows change one input of the sight answer at a time: a collider joining, leaving or moving,
// its trigger flag, its layer, or one of the two ends. A new input to that answer needs a row here
// too.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptSight,
    ::testing::Values(
        KeptSightCase{"AWallJoinsBetween", 0, InFront,
                      [](KeptSight& test, TestTarget*&, Engine::Collider*&) {
                          test.Wall({0.0f, 1.0f, 2.0f}, WallLayer);
                      },
                      true, false},
        KeptSightCase{"TheWallIsDisabled", 0, BehindAWall(WallLayer, false),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) { wall->SetEnabled(false); }, false,
                      true},
        KeptSightCase{"TheWallIsDestroyed", 0, BehindAWall(WallLayer, false),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) {
                          Engine::Destroy(wall->GetGameObject());
                      },
                      false, true},
        KeptSightCase{"TheWallMovesAside", 0, BehindAWall(WallLayer, false),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) {
                          // Now covers x from 4 to 8, clear of the line at x = 0.
                          wall->GetTransform()->SetPosition({6.0f, 1.0f, 2.0f});
                      },
                      false, true},
        KeptSightCase{"AWallMovesBetween", 0,
                      [](KeptSight& test, TestTarget*& target, Engine::Collider*& wall) {
                          wall = test.Wall({6.0f, 1.0f, 2.0f}, WallLayer);
                          target = test.Target("Target", {0.0f, 0.0f, 5.0f});
                      },
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) {
                          wall->GetTransform()->SetPosition({0.0f, 1.0f, 2.0f});
                      },
                      true, false},
        KeptSightCase{"TheWallTurnsTrigger", 0, BehindAWall(WallLayer, false),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) { wall->SetIsTrigger(true); },
                      false, true},
        KeptSightCase{"ATriggerTurnsSolid", 0, BehindAWall(WallLayer, true),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) { wall->SetIsTrigger(false); },
                      true, false},
        KeptSightCase{"TheWallsLayerTurnsShootThrough", 1 << WallLayer, BehindAWall(0, false),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) {
                          // The wall starts on layer 0, which the mask does not contain, and moves
                          // to the layer it does. The collider itself stays put, so the layer
                          // change alone has to refresh the answer.
                          wall->GetGameObject()->SetLayer(WallLayer);
                      },
                      false, true},
        KeptSightCase{"ATriggersLayerTurnsVisionBlock", 0, BehindAWall(WallLayer, true),
                      [](KeptSight&, TestTarget*&, Engine::Collider*& wall) {
                          wall->GetGameObject()->SetLayer(VisionBlockLayer);
                      },
                      true, false},
        KeptSightCase{"TheTargetStepsBehindTheWall", 0,
                      [](KeptSight& test, TestTarget*& target, Engine::Collider*& wall) {
                          wall = test.Wall({0.0f, 1.0f, 2.0f}, WallLayer);
                          // From the origin the line to this point passes the wall's depth, z = 2,
                          // at x = 2.5, just outside its edge at x = 2.
                          target = test.Target("Target", {5.0f, 0.0f, 4.0f});
                      },
                      [](KeptSight&, TestTarget*& target, Engine::Collider*&) {
                          target->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
                      },
                      true, false},
        KeptSightCase{"TheAvatarStepsBehindTheWall", 0,
                      [](KeptSight& test, TestTarget*& target, Engine::Collider*& wall) {
                          // This wall covers x from 2 to 6. Seen from the origin, the line to the
                          // target crosses z = 2.5 at x = 1.5 and misses it; from x = 3 the line
                          // runs straight through it.
                          wall = test.Wall({4.0f, 1.0f, 2.5f}, WallLayer);
                          target = test.Target("Target", {3.0f, 0.0f, 5.0f});
                      },
                      [](KeptSight& test, TestTarget*&, Engine::Collider*&) {
                          test.Player()->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
                      },
                      true, false},
        // Another target where the first stood, its sphere above the ray.
        KeptSightCase{"TheTargetIsDestroyedAndAnotherStandsInItsPlace", 0, InFront,
                      [](KeptSight&, TestTarget*& target, Engine::Collider*&) {
                          // Target() entered it in the registry by hand, so it is taken out by
                          // hand before it is destroyed.
                          Tundralis::SceneObjectsRegistry::ExcludeIdLessObject<
                              Tundralis::Gameplay::Enemies::ICombatTarget>(target);
                          Engine::Destroy(target->GetGameObject());
                          // Same position but a sphere at heights 2.6 to 3.4. An answer kept by
                          // position alone would still say visible; the pointer is replaced so
                          // that the final check compares with the new target.
                          target = MakeTarget("Other", {0.0f, 0.0f, 5.0f}, 0.4f, 0, {0.0f, 3.0f, 0.0f});
                          Tundralis::SceneObjectsRegistry::IncludeIdLessObject<
                              Tundralis::Gameplay::Enemies::ICombatTarget>(target);
                      },
                      true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterCombatTest, AShotThatKillsAnEnemyRaisesOnEnemyKilledOnceAndAShotAtTheDeadDoesNothing) {
    RegisterSpawnTestTypes();
    Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
    ReadySaving();
    EntitiesSpawnResolversFactorySettings factory;
    factory.Add(typeid(Enemy), std::type_index(typeid(RecordingResolver)), "Tests.RecordingResolver");
    // The resolver calls this to make the entity, so it must be set before the spawn below. The
    // sphere matches the one Target() gives its targets.
    RecordingResolver::MakeEntity() = [] {
        Enemy* wolf = MakeEnemy<Enemy>("Wolf", ContractTree);
        wolf->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
        auto* sphere = wolf->GetGameObject()->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetCenter({0.0f, 1.0f, 0.0f});
        return wolf;
    };
    auto* den = Engine::GameObject::Create("Den");
    // Kept inactive while the spawn point is added and set up, so that it already has its id and
    // entity type when it becomes active.
    den->SetActive(false);
    auto* point = den->AddComponent<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint>();
    point->Setup(SerializableGuid("3f2b9c1e-7d4a-4e8b-9a61-5c0d2e7f1a02"), std::type_index(typeid(Enemy)));
    den->SetActive(true);
    Tests::ModelsByType models;
    spawn = std::make_unique<Tundralis::EntitiesSpawnSystem::EntitiesSpawnModel>(
        models, factory, Tundralis::Scene::E1_TheBeginning,
        std::vector<Tundralis::EntitiesSpawnSystem::EntitySpawnPoint*>{point});
    spawn->LoadSync();
    spawn->SpawnSingleEntity(typeid(Enemy), std::nullopt, {});
    const auto* live = spawn->GetEntitiesByType(typeid(Enemy));
    ASSERT_TRUE(live != nullptr && live->size() == 1u);
    auto* wolf = dynamic_cast<Enemy*>(live->front());
    EnemySettings settings;
    // One rifle shot of 10 damage is enough to kill.
    settings.Edit()._baseHp = 10.0f;
    wolf->Init(player, &settings);
    ASSERT_TRUE(wolf->IsAlive());

    EquipRifle();
    // Comes after the spawn model is created, because Make passes on the pointer held at that
    // moment.
    Make();
    int kills = 0;
    model->OnEnemyKilled().Subscribe([&kills] { ++kills; });
    Frames(2);
    ASSERT_EQ(model->CurrentTarget(), wolf);
    while (shots.empty() && now < 5.0f) Frames(1);
    ShotLands();
    EXPECT_FALSE(wolf->IsAlive());
    EXPECT_EQ(kills, 1);
    // A second impact event for the same shot finds a dead enemy and must not count another kill.
    ShotLands();
    EXPECT_EQ(kills, 1);
}

// Regeneration runs from the model's update and needs neither gun nor target. With a maximum of
// 100 a tick heals 10, so 25 damage goes 75, 85, 95.
TEST_F(CharacterCombatTest, RegenerationWaitsFiveSecondsAfterDamageThenHealsATenthEachSecondUpToTheMaximum) {
    Make();
    auto* health = static_cast<Tundralis::Gameplay::Health*>(player->GetHealth());
    player->ApplyDamage(25.0f);
    // The checks sit at about 4.9 s and 5.1 s, on either side of the first tick. The cast
    // truncates, so they keep some distance from the tick in case rounding costs a frame.
    Frames(static_cast<int>(4.9f / Step));
    EXPECT_FLOAT_EQ(health->Current(), 75.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(health->Current(), 85.0f);
    Frames(static_cast<int>(1.0f / Step));
    EXPECT_FLOAT_EQ(health->Current(), 95.0f);
    // Damage meanwhile pushes the next tick five seconds away again.
    player->ApplyDamage(5.0f);
    Frames(static_cast<int>(4.5f / Step));
    EXPECT_FLOAT_EQ(health->Current(), 90.0f);
    // About 6.5 s after the last damage: the tick at 5 s brings 90 to 100 and the one at 6 s must
    // not go beyond the maximum.
    Frames(static_cast<int>(2.0f / Step));
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);
    Frames(static_cast<int>(2.0f / Step));
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);
}

// The avatar as its template makes it, with a canvas, over a world-space UI
// whose pool holds the avatar's own bar (with a fading hide).
class CharacterHealthBarTest : public CharacterCombatTest {
protected:
    using Bar = Tundralis::Gameplay::CharacterHealthProgressBarView;

    // Replaces the plain player of the base fixture with one made from a template, so the
    // interaction model is rebuilt as well. Type registration is guarded because the type registry
    // is global and outlives a test. It has to precede loading, since the templates refer to their
    // components by type name.
    CharacterHealthBarTest() {
        auto& types = Engine::TypeRegistry::Global();
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Brask.TypesPool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.Gameplay.Character")) Tundralis::RegisterPlayerTypes(types);
        if (!types.Contains(Tundralis::UI::WorldSpaceUIModel::CharacterHealthBarTypeName))
            Tundralis::RegisterCombatTypes(types);
        host.WriteContent("templates/Canvas.json", R"({"name": "Canvas", "components": [{"$type": "Engine.RectTransform"}]})");
        host.WriteContent("templates/Avatar.json", R"({"name": "Avatar", "components": [
            {"$type": "Tundralis.Gameplay.Health", "fields": {"_maxHealth": 100}},
            {"$type": "Tundralis.Gameplay.Character", "fields": {"_health": ".", "_canvasPrototype": "Canvas"}}]})");
        host.WriteContent("templates/Bar.json", R"({"name": "Bar", "components": [
            {"$type": "Tundralis.Gameplay.CharacterHealthProgressBarView", "fields": {"_root": ".", "_canvasGroup": "."}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        auto* pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        pool->SetPrototypes({&runtime.LoadTemplate("Bar")});
        worldSpaceUI = std::make_unique<Tundralis::UI::WorldSpaceUIModel>(pool, nullptr);
        worldSpaceUI->LoadSync();
        player = runtime.Instantiate(runtime.LoadTemplate("Avatar"))->GetComponent<Character>();
        player->Init(100.0f, worldSpaceUI.get());
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*player);
    }
    size_t Bars() const { return worldSpaceUI->ShownCount(std::type_index(typeid(Bar))); }
    // Returns -1 when there is no owner, bar or view model, a value no real progress has, so a
    // missing bar fails the comparison instead of crashing the test.
    float BarProgress() const {
        auto* owner = dynamic_cast<Tundralis::UI::WorldSpaceUIOwner*>(player->WorldSpaceUIOwner());
        Bar* bar = owner != nullptr ? owner->GetView<Bar>() : nullptr;
        return bar != nullptr && bar->ViewModel() != nullptr ? bar->ViewModel()->HealthProgress()->Value() : -1.0f;
    }
    // Rounds to the nearest whole frame, so 4.9 s is 98 frames even if the division comes out
    // slightly low.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }
};

// Times from the damage: ticks at about 5 s and 6 s take the health from 85 to 95 and then 100,
// and the bar shown by the second tick lasts until about 8 s.
TEST_F(CharacterHealthBarTest, EachRegenerationStepShowsTheAvatarsBarForTwoSecondsAndTheLastOneStandsAfterTheHeal) {
    Make();
    player->ApplyDamage(15.0f);
    Seconds(4.9f);
    EXPECT_EQ(Bars(), 0u) << "damage alone shows no bar here";
    Seconds(0.2f);
    ASSERT_FLOAT_EQ(player->GetHealth()->Current(), 95.0f);
    EXPECT_EQ(Bars(), 1u);
    EXPECT_FLOAT_EQ(BarProgress(), 0.95f);
    // The heal to full hides the bar; the same step shows it again for its lifetime.
    Seconds(1.0f);
    ASSERT_FLOAT_EQ(player->GetHealth()->Current(), 100.0f);
    EXPECT_EQ(Bars(), 1u);
    EXPECT_FLOAT_EQ(BarProgress(), 1.0f);
    // Now at about 7.8 s, some 1.8 s after the last tick, so the bar is still within its lifetime.
    Seconds(1.7f);
    EXPECT_EQ(Bars(), 1u);
    // Its lifetime ends, it fades out and no further step brings it back.
    Seconds(1.0f);
    EXPECT_EQ(Bars(), 0u);
    Seconds(3.0f);
    EXPECT_EQ(Bars(), 0u);
}

TEST_F(CharacterHealthBarTest, SwitchingCombatOffAndTheAvatarsDeathHideItsBarAtOnce) {
    Make();
    // Deep enough that ticks are still due after combat is switched back on, so the bar can return
    // for the second half of the test.
    player->ApplyDamage(50.0f);
    Seconds(5.1f);
    ASSERT_EQ(Bars(), 1u);
    model->SetEnabled(false);
    // Read without a frame in between: unlike the combat state, the bar goes away inside
    // SetEnabled itself and skips its fade.
    EXPECT_EQ(Bars(), 0u);
    model->SetEnabled(true);
    Seconds(1.0f);
    ASSERT_EQ(Bars(), 1u);
    // What the avatar's spawn model calls when the death animation ends.
    worldSpaceUI->HideCharacterHealthBar(*player->WorldSpaceUIOwner());
    EXPECT_EQ(Bars(), 0u);
}

}  // namespace CharacterCombatModelTestsLocal
}  // namespace CombatTests
