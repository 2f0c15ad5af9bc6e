/*
 * Checks the sniper mode model against recorded window calls, events and effects: first entering,
 * leaving, zooming and locking, then what a shot hits and reports, and last how broken position
 * content is refused. Most tests follow the same order: equip the rifle, Make() the model,
 * Enter(), act, then compare the recordings. Equipping comes first because entering without a
 * rifle does nothing. The shot tests do these steps in SetUp and place targets on the scope's line
 * of aim. Multi-touch and time scale are static, so tests that change them put them back.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/ISniperModeControls.h"
#include "combat/RegisterCombatTypes.h"
#include "combat/sniper/ISniperComponentAccessor.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "tests/combat/SniperTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"
#include "upgrades/IUpgradableForcable.h"
#include "upgrades/UpgradableUnlocker.h"

namespace CombatTests {
namespace SniperModeTestsLocal {

// One step at 60 frames per second, which turns frame counts into time: 12 frames are 0.2 s and 20
// frames a third of a second.
constexpr float Frame = 1.0f / 60.0f;

// An interactable that is no sniper position. It goes through the same interaction events, so it
// shows whether the model filters them by type.
class NotAPosition : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(NotAPosition, Component)
    bool IsInteractable() const override { return true; }
};

// Counts the forced upgrades, so a test can tell one unlock from none or from several.
class RecordingForcable : public Engine::Component, public Tundralis::IUpgradableForcable {
public:
    ENGINE_CLASS(RecordingForcable, Component)
    void ForceMaxUpgrade() override { ++forced; }
    int forced = 0;
};

using SniperModeTest = SniperModeFixture;

// EquipSniper() is left out on purpose. The checks cover each side effect that a successful entry
// has in the next test, so a half-done entry would show up here.
TEST_F(SniperModeTest, WithoutASniperRifleEnteringChangesNothingAndRaisesNothing) {
    Make();
    Enter();
    EXPECT_FALSE(model->IsActive());
    EXPECT_EQ(model->SniperComponentAccessor(), nullptr);
    EXPECT_EQ(model->ActiveSniperPosition(), nullptr);
    EXPECT_FALSE(player->IsActionsLocked());
    EXPECT_TRUE(windowCalls.empty());
    EXPECT_TRUE(activeStates.empty());
    EXPECT_TRUE(activations.empty());
    EXPECT_TRUE(dog->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(player->GetTransform()->GetParent(), nullptr);
}

TEST_F(SniperModeTest, EnteringParksTheCharacterSwapsTheWindowsHidesTheDogAndReportsThePosition) {
    EquipSniper();
    Make();
    // The same object seen through its state interface, which must agree with the model's own
    // IsActive().
    Tundralis::ISniperModeState& state = *model;
    Enter();
    EXPECT_TRUE(model->IsActive());
    EXPECT_TRUE(state.IsSniperModeActive());
    ASSERT_NE(model->SniperComponentAccessor(), nullptr);
    EXPECT_EQ(model->ActiveSniperPosition(), parts.position);
    EXPECT_TRUE(player->IsActionsLocked());
    EXPECT_TRUE(Engine::Time::MultiTouchEnabled());
    // Comparing whole vectors also fixes the order: the go window is hidden before the sniper
    // window is shown.
    EXPECT_EQ(windowCalls, (std::vector<std::string>{"hide go SniperPosition", "show sniper"}));
    EXPECT_EQ(activations, std::vector<std::string>{"7c1d4e2a-9b3f-4a6e-8d21-0f5e6a7b8c91"});
    EXPECT_EQ(activeStates, std::vector<bool>{true});
    EXPECT_FALSE(dog->GetGameObject()->IsActiveSelf());
    // Without gameplay cameras the scope is there at once: hands on, the avatar's look off.
    EXPECT_TRUE(parts.hands->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(parts.lens->IsEnabled());
    // The character keeps its world place, then slides onto the spot.
    EXPECT_EQ(player->GetTransform()->GetParent(), parts.characterContainer);
    EXPECT_NEAR(player->GetTransform()->GetPosition().x, 3.0f, 1e-4f);
    // The new parent alone must not move the character, so x was still 3 in world space. The slide
    // then brings the local position to zero, and these 20 frames are enough for it to finish.
    host.StepFrames(20, Frame);
    EXPECT_NEAR(glm::length(player->GetTransform()->GetLocalPosition()), 0.0f, 1e-4f);
}

TEST_F(SniperModeTest, LeavingGivesEverythingBackKeepsThePositionAndShowsTheGoWindowAgain) {
    EquipSniper();
    Make();
    // A parent of its own lets the test tell giving the old parent back from merely detaching the
    // character, which would leave a null parent.
    Engine::Transform* home = &Engine::GameObject::Create("Home")->GetTransform();
    player->GetTransform()->SetParent(home, true);
    Enter();
    host.StepFrames(20, Frame);
    // Drops the calls made on entry, so the comparison below holds just those of leaving. The list
    // activeStates is not cleared and therefore still begins with true.
    windowCalls.clear();
    model->DeactivateSniperMode(0.0f);
    EXPECT_FALSE(model->IsActive());
    EXPECT_EQ(model->SniperComponentAccessor(), nullptr);
    // Leaving clears the accessor but keeps the position, because the character still stands at
    // it. The go window can then be shown for that same position.
    EXPECT_EQ(model->ActiveSniperPosition(), parts.position);
    EXPECT_FALSE(player->IsActionsLocked());
    EXPECT_FALSE(Engine::Time::MultiTouchEnabled());
    EXPECT_EQ(windowCalls, (std::vector<std::string>{"hide sniper", "show go SniperPosition"}));
    EXPECT_EQ(activeStates, (std::vector<bool>{true, false}));
    EXPECT_TRUE(dog->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(parts.hands->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(parts.lens->IsEnabled());
    EXPECT_EQ(player->GetTransform()->GetParent(), home);
    // The avatar's look comes back on the tween library's next update.
    EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());
    host.StepFrames(1, Frame);
    EXPECT_TRUE(visual->GetGameObject()->IsActiveSelf());
    // Leaving has just switched the static multi-touch flag off, so it is turned on again for the
    // tests that follow.
    Engine::Time::SetMultiTouchEnabled(true);
}

TEST_F(SniperModeTest, TheCharactersLookReturnsAfterTheGivenRealTimeAlsoWhileTheGameIsPaused) {
    EquipSniper();
    Make();
    Enter();
    Engine::Time::SetTimeScale(0.0f);
    // With the time scale at zero, a delay counted in game time would not end. After 12 frames 0.2
    // s have passed and the look is still hidden; 4 more make 16 / 60 = 0.267 s, just past the
    // 0.25 s asked for.
    model->DeactivateSniperMode(0.25f);
    host.StepFrames(12, Frame);  // 0.2 s
    EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());
    host.StepFrames(4, Frame);
    EXPECT_TRUE(visual->GetGameObject()->IsActiveSelf());
    // The time scale is static as well; left at zero it would freeze scaled time in later tests.
    Engine::Time::SetTimeScale(1.0f);
    Engine::Time::SetMultiTouchEnabled(true);
}

TEST_F(SniperModeTest, LeavingDuringTheSlideInLeavesTheCharacterWhereItWasReleased) {
    EquipSniper();
    Make();
    Enter();
    // Three frames are 0.05 s, so the slide is still under way when the mode ends. If it were not
    // stopped, it would go on pulling the local position towards zero during the next 20 frames,
    // now outside the sniper container.
    host.StepFrames(3, Frame);
    const glm::vec3 released = player->GetTransform()->GetPosition();
    model->DeactivateSniperMode(0.0f);
    host.StepFrames(20, Frame);
    EXPECT_NEAR(glm::length(player->GetTransform()->GetPosition() - released), 0.0f, 1e-4f);
    Engine::Time::SetMultiTouchEnabled(true);
}

TEST_F(SniperModeTest, TheGoWindowFollowsTheTriggerOfPositionsOnly) {
    Make();
    auto* other = Engine::GameObject::Create("Crate")->AddComponent<NotAPosition>();
    interaction->InteractionStarted.Raise(*other);
    interaction->InteractionEnded.Raise(*other);
    EXPECT_TRUE(windowCalls.empty());
    interaction->InteractionStarted.Raise(*parts.position);
    interaction->InteractionEnded.Raise(*parts.position);
    EXPECT_EQ(windowCalls, (std::vector<std::string>{"show go SniperPosition", "hide go SniperPosition"}));
    // After Dispose() the model must no longer listen: the event raised next leaves the count at
    // the two calls made before.
    model->Dispose();
    interaction->InteractionStarted.Raise(*parts.position);
    EXPECT_EQ(windowCalls.size(), 2u);
}

// A zoom-in that was accepted shows as a callback waiting on the hands animation, so that is what
// the test looks at. It is refused outside the mode and under locked controls, whereas zooming out
// works under the lock, so a lock set while scoped cannot keep the view zoomed.
TEST_F(SniperModeTest, ZoomingInNeedsTheModeAndFreeControlsWhileZoomingOutOnlyNeedsTheMode) {
    EquipSniper();
    Make();
    int fullyScoped = 0;
    model->FullyScoped().Subscribe([&] { ++fullyScoped; });
    model->ZoomIn();
    EXPECT_FALSE(parts.handsAnimation->HasFullyScopedCallback());
    Enter();
    model->SetControlsLocked(true);
    model->ZoomIn();
    EXPECT_FALSE(parts.handsAnimation->HasFullyScopedCallback());
    model->SetControlsLocked(false);
    model->ZoomIn();
    ASSERT_TRUE(parts.handsAnimation->HasFullyScopedCallback());
    // The scope-in clip's event: the camera zooms and the hands vanish.
    parts.handsAnimation->FullyScoped();
    EXPECT_EQ(fullyScoped, 1);
    EXPECT_TRUE(parts.camera->IsZoomedIn());
    EXPECT_FALSE(parts.handsRenderer->IsEnabled());
    model->SetControlsLocked(true);
    model->ZoomOut();
    EXPECT_FALSE(parts.camera->IsZoomedIn());
    EXPECT_TRUE(parts.handsRenderer->IsEnabled());
    EXPECT_FALSE(parts.handsAnimation->HasFullyScopedCallback());
    Engine::Time::SetMultiTouchEnabled(true);
}

TEST_F(SniperModeTest, TheMiniGameFreezesAndReleasesTheActivePositionsAim) {
    EquipSniper();
    Make();
    Tundralis::ISniperModeControls& controls = *model;
    EXPECT_EQ(controls.ActiveSniperPositionComponent(), nullptr);
    EXPECT_EQ(controls.SniperSettingsAsset(), &settings);
    controls.SetScopeCameraActive(true);  // no position yet: nothing to reach
    Enter();
    EXPECT_EQ(controls.ActiveSniperPositionComponent(), parts.position);
    controls.SetScopeCameraActive(false);
    EXPECT_FALSE(parts.camera->IsCameraActive());
    // The direction is given while the aim is frozen and is not repeated later. It has no effect
    // during the ten frozen frames, yet it is kept: one frame after the release the velocity is
    // already above zero.
    parts.camera->UpdateAdditionalHorizontalMovementDirection(1);
    host.StepFrames(10, Frame);
    EXPECT_EQ(model->CameraRotationVelocity(), glm::vec2(0.0f));
    controls.SetScopeCameraActive(true);
    host.StepFrames(1, Frame);
    EXPECT_GT(model->CameraRotationVelocity().y, 0.0f);
    Engine::Time::SetMultiTouchEnabled(true);
}

TEST_F(SniperModeTest, TheForcedHiddenTaskPanelIsReportedOnlyWhenItChanges) {
    Make();
    std::vector<bool> changes;
    model->TaskViewForcedHiddenChanged().Subscribe([&](bool hidden) { changes.push_back(hidden); });
    // The flag starts out false, so this call changes nothing and must stay silent. Of the four
    // calls just the second and the last are changes, which gives true, then false.
    model->SetTaskViewForcedHidden(false);
    model->SetTaskViewForcedHidden(true);
    model->SetTaskViewForcedHidden(true);
    model->SetTaskViewForcedHidden(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// ---- shots ------------------------------------------------------------------------------

class SniperShotTest : public SniperModeFixture {
protected:
    // Leaves each shot test with the mode active and the controls free, the state in which a shot
    // is carried out. The order matters, as entering needs the rifle.
    void SetUp() override {
        EquipSniper();
        Make();
        Enter();
    }
    void TearDown() override { Engine::Time::SetMultiTouchEnabled(true); }
    // A zone of `Zone` 10 units ahead of the scope on `layer`.
    template <typename Zone>
    Zone* ZoneAhead(TestTarget* owner, float multiplier, int layer = 0) {
        auto* object = Engine::GameObject::Create("Zone");
        object->SetLayer(layer);
        // Puts the zone straight ahead of the unrotated scope, at its height of 1.6. A test that
        // needs another place moves the zone after it is made.
        object->GetTransform().SetPosition({0.0f, 1.6f, 10.0f});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        auto* zone = object->AddComponent<Zone>();
        zone->owner = owner;
        zone->multiplier = multiplier;
        return zone;
    }
    TestTarget* Owner() {
        auto* target = Engine::GameObject::Create("Owner")->AddComponent<TestTarget>();
        return target;
    }
    // The callback counts completed shots, not fired ones. Unless the controls are locked, it runs
    // after the shot cycle, so completions is still unchanged when this returns.
    void Shoot() {
        model->MakeSniperShot([this] { ++completions; });
    }
    int completions = 0;
};

// One row of the damage table: the expected value is rifleDamage times multiplier, rounded to a
// whole number, and head selects which kind of zone is placed.
struct DamageCase {
    std::string name;
    float rifleDamage;
    bool head;
    float multiplier;
    float expected;
    bool crit;
};

class SniperDamageTest : public SniperShotTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SniperDamageTest, TheZonesDamageIsRoundedHalfToEvenAndOnlyAnEnemyHeadIsCritical) {
    const DamageCase& c = GetParam();
    // The second and third values are the forces that come back below as KnockbackForce and
    // DeathBlowForce. They are not scaled by the zone's multiplier.
    rifleSettings.SetDamage(c.rifleDamage, 4.0f, 6.0f);
    TestTarget* owner = Owner();
    Enemies::IDamageablePart* zone = nullptr;
    if (c.head) zone = ZoneAhead<TestHeadZone>(owner, c.multiplier);
    else zone = ZoneAhead<TestTorsoZone>(owner, c.multiplier);
    const Enemies::CombatDamage damage = model->CalculateDamage(zone);
    EXPECT_FLOAT_EQ(damage.Value, c.expected);
    EXPECT_EQ(damage.IsCrit, c.crit);
    EXPECT_FLOAT_EQ(damage.KnockbackForce, 4.0f);
    EXPECT_FLOAT_EQ(damage.DeathBlowForce, 6.0f);
    EXPECT_EQ(damage.DamagedPart, zone);
    EXPECT_EQ(damage.DamageDealer, player->GetTransform());
    Shoot();
    // Exactly one hit, although the damage was also worked out above: CalculateDamage() itself
    // applies nothing to the target.
    ASSERT_EQ(owner->hits.size(), 1u);
    EXPECT_FLOAT_EQ(owner->hits[0].value, c.expected);
    EXPECT_TRUE(owner->hits[0].isRanged);
    EXPECT_FALSE(owner->hits[0].shouldForceEncounter);
    EXPECT_TRUE(owner->hits[0].shouldDrop);
}

// Products ending in .5 go to the even neighbour: 75 * 0.5 = 37.5 gives 38, 73 * 0.5 = 36.5 gives
// 36 and 25 * 0.5 = 12.5 gives 12. Rounding halves up would make the last two 37 and 13, and
// cutting off would make the first 37. 30 * 1.5 = 45 needs no rounding.
INSTANTIATE_TEST_SUITE_P(
    Zones, SniperDamageTest,
    ::testing::Values(DamageCase{"HeadHalfRoundsUp", 75.0f, true, 0.5f, 38.0f, true},
                      DamageCase{"TorsoHalfRoundsDown", 73.0f, false, 0.5f, 36.0f, false},
                      DamageCase{"WholeValueStays", 30.0f, false, 1.5f, 45.0f, false},
                      DamageCase{"HeadTwelveAndAHalf", 25.0f, true, 0.5f, 12.0f, true}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(SniperShotTest, AHitOnALiveEnemyZoneDamagesItAndRunsTheZonesEventsWithoutAnImpactEffect) {
    TestTarget* owner = Owner();
    auto* zone = ZoneAhead<TestHeadZone>(owner, 1.0f);
    Shoot();
    ASSERT_EQ(owner->hits.size(), 1u);
    ASSERT_EQ(zone->events.size(), 1u);
    // The event carries the point where the ray meets the sphere, not its centre: 10 - 0.5 = 9.5.
    EXPECT_NEAR(zone->events[0].z, 9.5f, 1e-3f);
    ASSERT_EQ(effects.played.size(), 1u);  // the muzzle only
    EXPECT_EQ(effects.played[0].Type, VisualEffectType::SniperShot);
    EXPECT_EQ(effects.played[0].Parent, parts.shotVfx);
    EXPECT_TRUE(effects.played[0].ResetLocalPosition);
}

// What a ShotResolved listener saw. hitsBefore is the number of hits the target had taken when the
// report arrived, which makes the order of report and damage testable.
struct ReportedShot {
    Enemies::IDamageablePart* part = nullptr;
    float damage = -1.0f;
    bool crit = false;
    size_t hitsBefore = 0;
};

TEST_F(SniperShotTest, EachShotIsReportedWithThePartItDamagedBeforeTheTargetTakesTheHit) {
    TestTarget* owner = Owner();
    auto* zone = ZoneAhead<TestHeadZone>(owner, 0.5f);
    std::vector<ReportedShot> reported;
    Engine::Subscription listen(model->ShotResolved(), [&](Enemies::IDamageablePart* part, float damage, bool crit) {
        reported.push_back({part, damage, crit, owner->hits.size()});
    });
    rifleSettings.SetDamage(75.0f, 2.0f, 2.0f);
    Shoot();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].part, zone);
    // The report carries the rounded damage, the same number the target receives: 75 * 0.5 = 37.5
    // becomes 38.
    EXPECT_FLOAT_EQ(reported[0].damage, 38.0f);
    EXPECT_TRUE(reported[0].crit);
    EXPECT_EQ(reported[0].hitsBefore, 0u);
    EXPECT_EQ(owner->hits.size(), 1u);
}

TEST_F(SniperShotTest, AShotThatDamagesNoPartIsReportedAsNoneAndALockedOneNotAtAll) {
    TestTarget* owner = Owner();
    // At zero health the ray still meets the zone but there is nobody to damage. The shot is
    // reported with a null part, zero damage and no crit, so listeners must expect a null part.
    owner->health = 0.0f;
    ZoneAhead<TestTorsoZone>(owner, 1.0f);
    std::vector<ReportedShot> reported;
    Engine::Subscription listen(model->ShotResolved(), [&](Enemies::IDamageablePart* part, float damage, bool crit) {
        reported.push_back({part, damage, crit, 0});
    });
    Shoot();
    model->SetControlsLocked(true);
    Shoot();
    // Two shots were asked for and one was reported, since the second came under locked controls.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].part, nullptr);
    EXPECT_FLOAT_EQ(reported[0].damage, 0.0f);
    EXPECT_FALSE(reported[0].crit);
}

TEST_F(SniperShotTest, AHitOnADeadEnemysZoneIsSpentWithoutDamageOrImpact) {
    TestTarget* owner = Owner();
    owner->health = 0.0f;
    auto* zone = ZoneAhead<TestTorsoZone>(owner, 1.0f);
    Shoot();
    EXPECT_TRUE(owner->hits.empty());
    EXPECT_TRUE(zone->events.empty());
    // The dead enemy's zone still stops the shot, but it is not treated like a wall: the one
    // effect is the muzzle's, with no impact beside it.
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(effects.played[0].Type, VisualEffectType::SniperShot);
}

TEST_F(SniperShotTest, AHitOnAnythingElseLeavesAnImpactFacingAlongTheSurface) {
    auto* wall = Engine::GameObject::Create("Wall");
    wall->GetTransform().SetPosition({0.0f, 1.6f, 20.0f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.2f});
    Shoot();
    ASSERT_EQ(effects.played.size(), 2u);
    // The impact comes first and the muzzle effect second, so the hit is resolved before the
    // muzzle effect is played.
    const VisualEffectInfo& hit = effects.played[0];
    EXPECT_EQ(hit.Type, VisualEffectType::SniperShotHit);
    // The wall is 0.2 deep and centred at 20, so its near face lies at 20 - 0.1 = 19.9.
    EXPECT_NEAR(hit.Position.z, 19.9f, 1e-3f);
    EXPECT_EQ(hit.Parent, &wall->GetTransform());
    EXPECT_FALSE(hit.ResetLocalPosition);
    EXPECT_TRUE(hit.SetRotation);
    // Facing along the normal, which points back at the scope.
    EXPECT_NEAR((hit.Rotation * glm::vec3(0.0f, 0.0f, 1.0f)).z, -1.0f, 1e-4f);
    EXPECT_EQ(effects.played[0].OwnerIdHashCode, effects.played[1].OwnerIdHashCode);
}

TEST_F(SniperShotTest, AHitOnAnUnlockerUnlocksItsObjectInsteadOfAnImpact) {
    auto* forcable = Engine::GameObject::Create("Bridge")->AddComponent<RecordingForcable>();
    auto* object = Engine::GameObject::Create("Lock");
    object->GetTransform().SetPosition({0.0f, 1.6f, 10.0f});
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    auto* unlocker = object->AddComponent<Tundralis::UpgradableUnlocker>();
    unlocker->SetForcable(forcable);
    Shoot();
    EXPECT_EQ(forcable->forced, 1);
    // The lock's object is switched off by the hit, besides forcing the upgrade once.
    EXPECT_FALSE(object->IsActiveSelf());
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(effects.played[0].Type, VisualEffectType::SniperShot);
}

TEST_F(SniperShotTest, TheRayStopsAtItsLengthAndSeesOnlyTheInteractableLayers) {
    TestTarget* far = Owner();
    auto* farZone = ZoneAhead<TestTorsoZone>(far, 1.0f);
    // Out of range: even the near side of the sphere, at 249.5, lies beyond the end of the ray.
    farZone->GetTransform()->SetPosition({0.0f, 1.6f, 250.0f});
    TestTarget* hidden = Owner();
    // This zone is well within range and straight ahead, so its layer, 5 instead of 0, is the one
    // thing that keeps the shot from hitting it.
    ZoneAhead<TestTorsoZone>(hidden, 1.0f, 5);
    Shoot();
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(hidden->hits.empty());
    // Nothing hit: muzzle effect and recoil still play.
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(completions, 0);
    // 60 frames are a full second, enough to pass the end of the cycle. The callback had not run
    // when the shot was fired.
    host.StepFrames(60, Frame);  // the 0.8 s shot cycle
    EXPECT_EQ(completions, 1);
}

TEST_F(SniperShotTest, WhileTheControlsAreLockedAShotOnlyCompletesAtOnce) {
    TestTarget* owner = Owner();
    ZoneAhead<TestTorsoZone>(owner, 1.0f);
    model->SetControlsLocked(true);
    Shoot();
    // The callback runs even though nothing was fired, so a caller that waits for the shot to
    // complete is not left hanging.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(owner->hits.empty());
    EXPECT_TRUE(effects.played.empty());
    EXPECT_FALSE(Engine::Tweens::IsTweening(parts.camera));
}

TEST_F(SniperShotTest, TheShotGoesAlongTheScopesAimAtTheMomentItIsFired) {
    TestTarget* ahead = Owner();
    ZoneAhead<TestTorsoZone>(ahead, 1.0f);
    TestTarget* up = Owner();
    auto* upZone = ZoneAhead<TestTorsoZone>(up, 1.0f);
    // Raises the second zone to where a ray tilted by 5 degrees arrives after 10 units: 10 *
    // tan(5°) is about 0.875, so the height is about 2.475. With a radius of 0.5 neither zone
    // reaches into the other's line of fire.
    upZone->GetTransform()->SetPosition({0.0f, 1.6f + 10.0f * std::tan(glm::radians(5.0f)), 10.0f});
    parts.container->SetLocalEulerAngles({-5.0f, 0.0f, 0.0f});  // aimed up
    Shoot();
    EXPECT_TRUE(ahead->hits.empty());
    EXPECT_EQ(up->hits.size(), 1u);
    // Turning the scope back between the shots shows that the direction is read anew for each one:
    // the second shot hits the zone ahead and adds nothing to the upper one.
    parts.container->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Shoot();
    EXPECT_EQ(ahead->hits.size(), 1u);
    EXPECT_EQ(up->hits.size(), 1u);
}

// A sniper position the game cannot run is refused with its content, naming the object.
struct BrokenPositionCase {
    const char* name;
    // Raw JSON pasted between the braces of the component's "fields" object, so it must be a valid
    // list of members by itself.
    const char* fields;
    // The name of the field that was left out, which has to appear in the error's text.
    const char* missing;
};

class BrokenSniperPositionTest : public ::testing::TestWithParam<BrokenPositionCase> {};

TEST_P(BrokenSniperPositionTest, APositionWithoutItsScopeCameraOrHandsIsAContentError) {
    const BrokenPositionCase& c = GetParam();
    Tests::TestHost host;
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    // Both child objects are present in each case and just one reference to them is left out. The
    // error must therefore come from the unset field, not from a missing object.
    host.WriteContent("templates/Spot.json", std::string(R"({"name": "Spot", "components": [
        {"$type": "Tundralis.Gameplay.SniperPosition", "fields": {)") + c.fields + R"(}}],
        "children": [{"name": "Scope", "components": [{"$type": "Tundralis.Gameplay.SniperCamera"}]},
                     {"name": "Hands", "components": [{"$type": "Tundralis.Gameplay.SniperHandsVisual"}]}]})");
    try {
        host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Spot"));
        // Reached when nothing was thrown. An exception of another type passes the handler below,
        // and gtest then reports it as a failure too.
        FAIL() << "the position was made";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(c.missing), std::string::npos) << error.what();
        EXPECT_NE(error.File().find("Spot.json"), std::string::npos) << error.File();
    }
}

// Each case sets one of the two references and expects the complaint to name the other, so the two
// fields are shown to be checked independently.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSniperPositionTest,
    ::testing::Values(BrokenPositionCase{"NoScopeCamera", R"("_handsVisual": "Hands")", "_sniperCamera"},
                      BrokenPositionCase{"NoHands", R"("_sniperCamera": "Scope")", "_handsVisual"}),
    [](const ::testing::TestParamInfo<BrokenPositionCase>& info) { return std::string(info.param.name); });

}  // namespace SniperModeTestsLocal
}  // namespace CombatTests
