/*
 * Checks how the zone model picks the modifiers in force while the avatar walks through
 * overlapping zones. Zone entries and exits reach the model through physics contacts or direct
 * OnCharInteract calls, and it keeps a count per active zone. For one kind of modifier a single
 * winner is in force; different kinds hold side by side. Camera events also steer the result: a
 * focus route can swap the player's zones for those around its target, and a task focus suspends
 * the renderer swaps. The effects are read back from the shared fixture state, such as the
 * temperature goal, the snowfall, the move speed and the journal.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/animation/ScaleToSizeAnimation.h"
#include "platform/physics/BoxCollider.h"

#include "platform/camera/Renderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/world/zones_fixture.h"
#include "world/zones/ModifyingZoneModifierPlayerMoveSpeed.h"
#include "world/zones/ModifyingZoneModifierRenderers.h"
#include "world/zones/ModifyingZoneModifierSnowfall.h"
#include "world/zones/ModifyingZoneModifierSnowfallVfx.h"
#include "world/zones/ModifyingZoneModifierTemperature.h"

namespace ModifyingZoneModelTestsLocal {

using namespace ZonesTests;
using Journal = std::vector<std::string>;

// Zone A spans x -2..2, zone B x 1..5: the avatar stands in A only at x -1,
// in both at x 1.5 and in B only at x 4.
constexpr glm::vec3 InA{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 InBoth{1.5f, 0.0f, 0.0f};
constexpr glm::vec3 InB{4.0f, 0.0f, 0.0f};
constexpr glm::vec3 ZoneA{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 ZoneB{3.0f, 1.0f, 0.0f};

class ModifyingZoneModelTest : public ::testing::Test, public ZonesFixture {
protected:
    // Builds a finished zone with a fixed goal and returns its modifier. The zone itself is handed
    // out through the last parameter when that is not null.
    ModifyingZoneModifierTemperature* TemperatureZone(const std::string& name, glm::vec3 at, float goal,
                                                      ModifyingZone** zone = nullptr) {
        Engine::GameObject* object = MakeZoneObject(name, at);
        auto* modifier = object->AddComponent<ModifyingZoneModifierTemperature>();
        modifier->SetManual(Goal(goal));
        ModifyingZone* made = Finish(object);
        if (zone != nullptr) *zone = made;
        return modifier;
    }
};

// The first goal belongs to the zone entered first, and goalInBoth is the one expected in the
// overlap.
struct OverlapCase {
    const char* name;
    float first;
    float second;
    float goalInBoth;
};

class OverlappingTemperatureZones : public ModifyingZoneModelTest, public ::testing::WithParamInterface<OverlapCase> {};

// The walk goes from A through the overlap to B, so the second zone joins while the first is
// active and then remains alone. A loser therefore has to be kept as a candidate: with goals 15
// and 5, B waits in the overlap and takes over at 5 once A is left.
TEST_P(OverlappingTemperatureZones, TheWarmerGoalWinsAndLeavingTheFirstHandsOverToTheSecond) {
    const OverlapCase& c = GetParam();
    TemperatureZone("A", ZoneA, c.first);
    TemperatureZone("B", ZoneB, c.second);
    WalkTo(InA);
    EXPECT_FLOAT_EQ(GoalInForce(), c.first);
    WalkTo(InBoth);
    EXPECT_FLOAT_EQ(GoalInForce(), c.goalInBoth);
    WalkTo(InB);
    EXPECT_FLOAT_EQ(GoalInForce(), c.second) << "the second zone takes the kind over";
    WalkTo(WorldTests::Outside);
    EXPECT_FLOAT_EQ(GoalInForce(), 0.0f) << "the scene's ambient goal is back";
}

// The two unequal cases swap the goals, so the winner of the overlap is set by warmth and not by
// order. Equal goals only show that the value does not change.
INSTANTIATE_TEST_SUITE_P(Goals, OverlappingTemperatureZones,
                         ::testing::Values(OverlapCase{"WarmerSecondZoneTakesOver", 5.0f, 15.0f, 15.0f},
                                           OverlapCase{"ColderSecondZoneWaits", 15.0f, 5.0f, 15.0f},
                                           OverlapCase{"EqualGoalsKeepTheFirst", 5.0f, 5.0f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifyingZoneModelTest, ATemperatureZonesEffectGrowsOnEntryAndShrinksOnceTheBodyReachesItsGoal) {
    ModifyingZoneModifierTemperature* zone = TemperatureZone("Fire", ZoneA, 18.0f);
    // The effect's target size comes from this collider: the smaller side is 4, so it grows to 2.
    // It is added before the animation is assigned and before the avatar walks in.
    zone->GetGameObject()->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 4});
    auto* glow = Engine::GameObject::Create("Glow")->AddComponent<Brask::ScaleToSizeAnimation>();
    zone->SetTemperatureAnimation(glow);
    ASSERT_TRUE(zone->HasTemperatureAnimation());
    WalkTo(InA);
    EXPECT_TRUE(glow->GetGameObject()->IsActiveSelf()) << "shown at its base size";
    EXPECT_EQ(glow->AnimationState(), 1) << "growing to half the zone's smaller side";
    // State 1 stands for growing. A body at 10 is still below the goal of 18, so the state must
    // not change yet.
    temperature->UpdateTemperature(10.0f);
    EXPECT_EQ(glow->AnimationState(), 1) << "not there yet";
    temperature->UpdateTemperature(18.0f);
    EXPECT_EQ(glow->AnimationState(), 0) << "the goal is reached";
    // The avatar is already inside, so this is no new entry and does not start the growth again.
    // Leaving afterwards keeps the state at 0 too.
    WalkTo(InA);
    WalkTo(WorldTests::Outside);
    EXPECT_EQ(glow->AnimationState(), 0);
    zone->SetTemperatureAnimation(nullptr);
    EXPECT_FALSE(zone->HasTemperatureAnimation());
}

TEST_F(ModifyingZoneModelTest, AKindWhoseWinnerChangesIsReleasedBeforeTheNewWinnerApplies) {
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    AddJournal<KindA>(a);
    AddJournal<KindB>(a);
    Finish(a);
    Engine::GameObject* b = MakeZoneObject("B", ZoneB);
    // The second argument makes this modifier override the one of the same kind that is in force.
    // A's other kind has no rival in B and holds until A is left.
    AddJournal<KindA>(b, true);
    Finish(b);
    WalkTo(InA);
    WalkTo(InBoth);
    WalkTo(InB);
    // The letters are the zones' object names, not the kinds. Entering A gives the first two
    // entries, the overlap gives "release A" then "apply B", and leaving A gives the last one.
    // Releasing first keeps two modifiers of a kind from being applied at the same time.
    EXPECT_EQ(journal, (Journal{"apply A", "apply A", "release A", "apply B", "release A"}))
        << "A's kind A gives way to B's overriding one, then A's kind B leaves with A";
}

TEST_F(ModifyingZoneModelTest, TwoEntriesOfOneZoneNeedTwoExits) {
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    auto* modifier = AddJournal<KindA>(a);
    ModifyingZone* zone = Finish(a);
    // The model is called directly, because two open entries of one zone are hard to get from a
    // single walking avatar. The count goes 1, 2, 1, 0, and the modifier is released only at 0.
    zones->OnCharInteractStart(*zone);
    zones->OnCharInteractStart(*zone);
    zones->OnCharInteractEnd(*zone);
    EXPECT_EQ(modifier->releases, 0) << "one entry is still open";
    EXPECT_EQ(modifier->applies, 1) << "a modifier in force is not applied again";
    zones->OnCharInteractEnd(*zone);
    EXPECT_EQ(modifier->releases, 1);
    EXPECT_TRUE(zones->ActiveZones().empty());
    // The zone is no longer active, so this extra exit must not push a count below zero or release
    // a second time.
    zones->OnCharInteractEnd(*zone);
    EXPECT_EQ(modifier->releases, 1) << "an exit of a zone that is not active is ignored";
}

TEST_F(ModifyingZoneModelTest, AModifierStayingInForceIsNotAppliedAgainWhenAnotherZoneJoins) {
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    auto* kept = AddJournal<KindA>(a);
    Finish(a);
    Engine::GameObject* b = MakeZoneObject("B", ZoneB);
    // A different kind from A's, so there is no contest in the overlap and both are in force
    // together.
    AddJournal<KindB>(b);
    Finish(b);
    WalkTo(InA);
    WalkTo(InBoth);
    EXPECT_EQ(journal, (Journal{"apply A", "apply B"}));
    EXPECT_EQ(kept->applies, 1);
    EXPECT_EQ(kept->releases, 0);
}

// Chooses how the zone goes away: deactivated, or destroyed together with its modifier.
struct DisableCase {
    const char* name;
    bool destroy;
};

class DisabledZone : public ModifyingZoneModelTest, public ::testing::WithParamInterface<DisableCase> {};

TEST_P(DisabledZone, ReleasesItsModifiersWhateverItsCount) {
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    auto* modifier = AddJournal<KindA>(a);
    ModifyingZone* zone = Finish(a);
    WalkTo(InA);
    zones->OnCharInteractStart(*zone);  // a second entry
    // With two entries open, a single ordinary exit would leave the zone active. This makes sure
    // that the removal below ignores the count.
    ASSERT_EQ(zones->ActiveZones().front().count, 2);
    if (GetParam().destroy) {
        // The modifier goes with its object at the end of this frame: it is released on the way.
        Engine::Destroy(a);
        Frames(1);
        // The journal is read here and not modifier->releases, because the modifier is destroyed
        // with its object and its pointer must not be used any more.
        EXPECT_EQ(journal, (Journal{"apply A", "release A"}));
        Frames(1);
        EXPECT_TRUE(zones->ModifiersInForce().empty());
    } else {
        a->SetActive(false);
        // The modifier outlives a deactivation, so its counters can still be read. The release is
        // deferred to the next frame, which any code that switches a zone off has to expect.
        EXPECT_EQ(modifier->releases, 0) << "not in the disabling call";
        Frames(1);
        EXPECT_EQ(modifier->releases, 1) << "on the next frame";
    }
    EXPECT_TRUE(zones->ActiveZones().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, DisabledZone,
                         ::testing::Values(DisableCase{"Deactivated", false}, DisableCase{"Destroyed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifyingZoneModelTest, SnowfallOfAZoneAroundTheFocusTargetHoldsForTheFocusAndThePlayersComesBack) {
    Engine::GameObject* here = MakeZoneObject("Here", ZoneA);
    here->AddComponent<ModifyingZoneModifierSnowfall>()->SetSnowStrengthModifier(0.5f);
    Finish(here);
    // This zone covers x 28 to 32. The avatar at x -1 is never in it, but the focus target at x 30
    // is.
    Engine::GameObject* there = MakeZoneObject("There", {30.0f, 1.0f, 0.0f});
    there->AddComponent<ModifyingZoneModifierSnowfall>()->SetSnowStrengthModifier(2.0f);
    // A second kind on the same zone, so capturing the zone has to bring in both the strength and
    // the effect.
    there->AddComponent<ModifyingZoneModifierSnowfallVfx>()->SetVfxType(AmbientSnowfall::SnowfallVfxType::ColdZone);
    Finish(there);
    auto* target = Engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({30.0f, 0.5f, 0.0f});

    WalkTo(InA);
    EXPECT_EQ(snowfall->LastAppliedEmission(), 10) << "20 at half strength";
    // The flag tells the model to ignore zones for this focus, so the player's own zone stays in
    // charge.
    camera.OnCameraFocusRouteTargetChanged.Raise(&target->GetTransform(), true);
    EXPECT_TRUE(zones->CameraCapturedZones().empty()) << "a focus that ignores zones captures nothing";
    camera.OnCameraFocusRouteTargetChanged.Raise(&target->GetTransform(), false);
    // 20 at double strength. The player's zone is replaced and not combined: with both factors the
    // result would be 20 * 0.5 * 2 = 20.
    EXPECT_EQ(snowfall->LastAppliedEmission(), 40);
    EXPECT_EQ(snowfall->CurrentVfxType(), AmbientSnowfall::SnowfallVfxType::ColdZone);
    EXPECT_TRUE(coldSystem->Emission().enabled);
    EXPECT_FALSE(defaultSystem->Emission().enabled);
    // Neither the avatar nor the target has moved, so ending the focus alone must restore the
    // strength and the effect of the player's zone.
    camera.OnCameraUnFocus.Raise();
    EXPECT_EQ(snowfall->LastAppliedEmission(), 10);
    EXPECT_EQ(snowfall->CurrentVfxType(), AmbientSnowfall::SnowfallVfxType::Default);
    EXPECT_TRUE(defaultSystem->Emission().enabled);
    EXPECT_FALSE(coldSystem->Emission().enabled);
}

struct MoveSpeedCase {
    const char* name;
    float first;
    float second;
    float inBoth;
};

class OverlappingMoveSpeedZones : public ModifyingZoneModelTest, public ::testing::WithParamInterface<MoveSpeedCase> {};

// A faster multiplier beats a slower one whatever the order of entry. The final walk leaves both
// zones in one move, and the total must return to 1, so a dropped modifier may not leave a factor
// behind.
TEST_P(OverlappingMoveSpeedZones, TheLaterZoneWinsOnlyWithTheHigherMultiplier) {
    const MoveSpeedCase& c = GetParam();
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    a->AddComponent<ModifyingZoneModifierPlayerMoveSpeed>()->SetMultiplier(true, c.first);
    Finish(a);
    Engine::GameObject* b = MakeZoneObject("B", ZoneB);
    b->AddComponent<ModifyingZoneModifierPlayerMoveSpeed>()->SetMultiplier(true, c.second);
    Finish(b);
    WalkTo(InA);
    WalkTo(InBoth);
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), c.inBoth);
    WalkTo(WorldTests::Outside);
    EXPECT_FLOAT_EQ(movement.GetTotalUniqueMoveSpeedMultiplier(), 1.0f) << "no multiplier is left behind";
}

// Both cases expect 0.75 and differ only in the order. Multiplying the two would give 0.375, so
// this also shows that they do not stack.
INSTANTIATE_TEST_SUITE_P(Multipliers, OverlappingMoveSpeedZones,
                         ::testing::Values(MoveSpeedCase{"SlowerLaterZoneIsDropped", 0.75f, 0.5f, 0.75f},
                                           MoveSpeedCase{"FasterLaterZoneTakesOver", 0.5f, 0.75f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VfxCase {
    const char* name;
    AmbientSnowfall::SnowfallVfxType first;
    AmbientSnowfall::SnowfallVfxType second;
    AmbientSnowfall::SnowfallVfxType inBoth;
};

// Unlike the goals and multipliers, the effect types have no size to compare, so the rule is a
// fixed preference for ColdZone.
class OverlappingSnowfallEffectZones : public ModifyingZoneModelTest, public ::testing::WithParamInterface<VfxCase> {};

TEST_P(OverlappingSnowfallEffectZones, AColdZoneEffectReplacesTheDefaultOneButNeverTheOtherWay) {
    const VfxCase& c = GetParam();
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    a->AddComponent<ModifyingZoneModifierSnowfallVfx>()->SetVfxType(c.first);
    Finish(a);
    Engine::GameObject* b = MakeZoneObject("B", ZoneB);
    b->AddComponent<ModifyingZoneModifierSnowfallVfx>()->SetVfxType(c.second);
    Finish(b);
    WalkTo(InA);
    WalkTo(InBoth);
    EXPECT_EQ(snowfall->CurrentVfxType(), c.inBoth);
}

using Vfx = AmbientSnowfall::SnowfallVfxType;
// ColdZone is expected for both orders: it replaces Default when it comes second and is kept when
// it comes first.
INSTANTIATE_TEST_SUITE_P(Types, OverlappingSnowfallEffectZones,
                         ::testing::Values(VfxCase{"ColdZoneAfterDefault", Vfx::Default, Vfx::ColdZone, Vfx::ColdZone},
                                           VfxCase{"DefaultAfterColdZone", Vfx::ColdZone, Vfx::Default, Vfx::ColdZone}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zones whose renderers modifiers swap one wall to a see-through material.
class RendererZonesTest : public ModifyingZoneModelTest {
protected:
    // The wall has two different materials and the post one, so the tests can tell whether every
    // slot is swapped and whether each slot gets its own material back.
    RendererZonesTest() {
        auto* wallObject = Engine::GameObject::Create("Wall");
        wall = wallObject->AddComponent<Engine::MeshRenderer>();
        wall->SetSharedMaterials({brick, plaster});
        auto* postObject = Engine::GameObject::Create("Post");
        post = postObject->AddComponent<Engine::MeshRenderer>();
        post->SetSharedMaterials({brick});
    }
    // The renderers and the material are set before Finish, so the modifier is complete before the
    // avatar can enter the zone.
    ModifyingZoneModifierRenderers* RendererZone(const std::string& name, glm::vec3 at, Engine::Renderer* renderer) {
        Engine::GameObject* object = MakeZoneObject(name, at);
        auto* modifier = object->AddComponent<ModifyingZoneModifierRenderers>();
        modifier->SetRenderers({Engine::Ref<Engine::Renderer>(renderer)});
        modifier->SetMaterial(glass);
        Finish(object);
        return modifier;
    }
    using Materials = std::vector<std::shared_ptr<Engine::Material>>;

    // These initialisers run before the constructor body, which already hands the materials to the
    // renderers. The tests compare shared pointers, so equal means the same material object.
    std::shared_ptr<Engine::Material> brick = std::make_shared<Engine::Material>(nullptr, "Brick");
    std::shared_ptr<Engine::Material> plaster = std::make_shared<Engine::Material>(nullptr, "Plaster");
    std::shared_ptr<Engine::Material> glass = std::make_shared<Engine::Material>(nullptr, "Glass");
    Engine::MeshRenderer* wall = nullptr;
    Engine::MeshRenderer* post = nullptr;
};

TEST_F(RendererZonesTest, ApplyingTwiceKeepsTheOriginalMaterials) {
    auto* modifier = RendererZone("A", ZoneA, wall);
    modifier->Apply();
    // If the second call stored the current materials as the originals, it would store glass, and
    // Release could never bring back brick and plaster.
    modifier->Apply();
    EXPECT_EQ(wall->GetSharedMaterials(), (Materials{glass, glass}));
    modifier->Release();
    EXPECT_EQ(wall->GetSharedMaterials(), (Materials{brick, plaster}));
}

TEST_F(RendererZonesTest, AMissingRendererIsLoggedAndTheOthersStillSwap) {
    Engine::GameObject* object = MakeZoneObject("Attic", ZoneA);
    auto* modifier = object->AddComponent<ModifyingZoneModifierRenderers>();
    // The empty reference comes first on purpose: the post is swapped only if the loop goes on
    // after logging the missing one.
    modifier->SetRenderers({Engine::Ref<Engine::Renderer>(), Engine::Ref<Engine::Renderer>(post)});
    modifier->SetMaterial(glass);
    modifier->Apply();
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "renderer is missing from modifing zone Attic"));
    EXPECT_EQ(post->GetSharedMaterials(), (Materials{glass}));
}

TEST_F(RendererZonesTest, AFocusOnTaskTargetsShowsOwnMaterialsAndBringsBackOnlyTheModifierStillInForce) {
    RendererZone("A", ZoneA, wall);
    // B's modifier is of the same kind and loses to A's: it must never swap the post.
    RendererZone("B", ZoneB, post);
    WalkTo(InA);
    WalkTo(InBoth);
    ASSERT_EQ(wall->GetSharedMaterials(), (Materials{glass, glass}));
    ASSERT_EQ(post->GetSharedMaterials(), (Materials{brick}));
    // The avatar is still in both zones, so the original materials come back because of the focus
    // and not because of an exit.
    camera.OnCameraFocusOnTaskObject.Raise(true);
    EXPECT_EQ(wall->GetSharedMaterials(), (Materials{brick, plaster})) << "the task target shows its own look";
    camera.OnCameraUnFocus.Raise();
    EXPECT_EQ(wall->GetSharedMaterials(), (Materials{glass, glass}));
    // Ending the focus must restore what was in force before. Applying each modifier of the active
    // zones again would turn the post to glass as well.
    EXPECT_EQ(post->GetSharedMaterials(), (Materials{brick})) << "the losing modifier stays released";
}

TEST_F(RendererZonesTest, AZoneLeftDuringTheTaskFocusIsNotAppliedAgain) {
    RendererZone("A", ZoneA, wall);
    WalkTo(InA);
    camera.OnCameraFocusOnTaskObject.Raise(true);
    // The exit happens while the swap is suspended, so the model has to drop the modifier now or
    // the end of the focus would bring the glass back.
    WalkTo(WorldTests::Outside);
    camera.OnCameraUnFocus.Raise();
    EXPECT_EQ(wall->GetSharedMaterials(), (Materials{brick, plaster}));
}

TEST_F(ModifyingZoneModelTest, DisposeReleasesWhatIsInForce) {
    TemperatureZone("A", ZoneA, 15.0f);
    WalkTo(InA);
    ASSERT_FLOAT_EQ(GoalInForce(), 15.0f);
    zones->Dispose();
    EXPECT_FLOAT_EQ(GoalInForce(), 0.0f);
    // A second Dispose must do nothing. The walk after it ends the contact that is still open,
    // which a disposed model has to ignore.
    zones->Dispose();
    WalkTo(WorldTests::Outside);
    EXPECT_FLOAT_EQ(GoalInForce(), 0.0f) << "a disposed model hears no more interactions";
}

}  // namespace ModifyingZoneModelTestsLocal
