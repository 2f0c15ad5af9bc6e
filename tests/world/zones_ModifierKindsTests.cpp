/*
 * Checks one kind of zone modifier at a time: animator layer, shown objects, push, gun range and
 * camera. Most tests build a zone, walk the avatar in and out with WalkTo, and compare the effect
 * inside with what is restored outside. Where timing or a formula matters, Apply, Release or
 * CalculatePushForce is called directly, so the result does not depend on contacts. The overlap
 * tests enter zone A before zone B, because the modifier already in force is favoured on a tie.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "tests/world/zones_fixture.h"
#include "world/zones/ModifyingZoneModifierPlayerGunRange.h"
#include "world/zones/ModifyingZoneModifierAnimatorLayer.h"
#include "world/zones/ModifyingZoneModifierCamera.h"
#include "world/zones/ModifyingZoneModifierPush.h"
#include "world/zones/ModifyingZoneModifierWorldObjectActive.h"

namespace ModifierKindsTestsLocal {

using namespace ZonesTests;
using Layer = ModifyingZoneModifierAnimatorLayer;

constexpr glm::vec3 InA{-1.0f, 0.0f, 0.0f};
constexpr glm::vec3 InBoth{1.5f, 0.0f, 0.0f};
constexpr glm::vec3 ZoneA{0.0f, 1.0f, 0.0f};
// Zones are 4 m wide, so A covers x -2 to 2 and B covers x 1 to 5. The overlap is x 1 to 2, which
// is where InBoth stands at 1.5.
constexpr glm::vec3 ZoneB{3.0f, 1.0f, 0.0f};

class ModifierKindsTest : public ::testing::Test, public ZonesFixture {
protected:
    // Compares addresses, so two modifiers with equal settings still count as different ones.
    bool InForce(const ModifyingZoneModifier* modifier) const {
        const auto& list = zones->ModifiersInForce();
        return std::find(list.begin(), list.end(), modifier) != list.end();
    }
};

// The first settings go to the zone entered first, and secondWins tells whether the second
// modifier replaces it in the overlap.
struct LayerCase {
    const char* name;
    Layer::Settings first;
    Layer::Settings second;
    bool secondWins;
};

// Leaves the other settings at their defaults, so a test that needs a combat flag sets it on the
// returned copy.
Layer::Settings LayerOf(const char* layer, int priority, float weight) {
    Layer::Settings settings;
    settings.LayerName = layer;
    settings.Priority = priority;
    settings.TargetWeight = weight;
    return settings;
}

class OverlappingLayerZones : public ModifierKindsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(OverlappingLayerZones, TheHigherPriorityThenTheHigherWeightWinsTheLayer) {
    const LayerCase& c = GetParam();
    Engine::GameObject* a = MakeZoneObject("A", ZoneA);
    auto* first = a->AddComponent<Layer>();
    first->Setup(c.first);
    Finish(a);
    Engine::GameObject* b = MakeZoneObject("B", ZoneB);
    auto* second = b->AddComponent<Layer>();
    second->Setup(c.second);
    Finish(b);
    // A must be entered alone first. Walking straight to the overlap would leave it open which
    // modifier was in force before the other arrived.
    WalkTo(InA);
    WalkTo(InBoth);
    EXPECT_EQ(InForce(second), c.secondWins);
    EXPECT_EQ(InForce(first), !c.secondWins) << "one layer modifier at a time";
}

// Priority is compared before weight: priority 1 with weight 0.5 beats priority 0 with weight 1.0.
// A full tie keeps the first. In the last case the second has priority 5 against 0 and still
// loses, because its layer name differs and the comparison does not carry across layers.
INSTANTIATE_TEST_SUITE_P(
    Layers, OverlappingLayerZones,
    ::testing::Values(LayerCase{"HigherPriorityWins", LayerOf("Crouch", 0, 1.0f), LayerOf("Crouch", 1, 0.5f), true},
                      LayerCase{"LowerPriorityLoses", LayerOf("Crouch", 2, 0.5f), LayerOf("Crouch", 1, 1.0f), false},
                      LayerCase{"EqualPriorityHigherWeightWins", LayerOf("Crouch", 0, 0.5f), LayerOf("Crouch", 0, 1.0f), true},
                      LayerCase{"EqualPriorityAndWeightKeepsTheFirst", LayerOf("Crouch", 0, 1.0f), LayerOf("Crouch", 0, 1.0f), false},
                      LayerCase{"AnotherLayerIsStillTheSameKind", LayerOf("Crouch", 0, 0.5f), LayerOf("Carry", 5, 1.0f), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifierKindsTest, TheLayerKindSetsTheCombatFlagAndPutsTheOldOneBack) {
    Engine::GameObject* a = MakeZoneObject("Shelter", ZoneA);
    Layer::Settings settings = LayerOf("Crouch", 0, 1.0f);
    settings.CombatFlagToApply = CharacterCombatFlags::NoOneCanAttack;
    a->AddComponent<Layer>()->Setup(settings);
    Finish(a);
    // Set to something other than BothCanAttack, the flag the death test ends with, so the last
    // check proves that the earlier flag was remembered and not just reset.
    interaction.SetCombatFlag(CharacterCombatFlags::PlayerCanAttack);
    WalkTo(InA);
    EXPECT_EQ(interaction.CombatFlag(), CharacterCombatFlags::NoOneCanAttack);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Info,
                                       "[ModifyingZoneModifierAnimatorLayer] Trying to set combat flag to: NoOneCanAttack"));
    WalkTo(WorldTests::Outside);
    EXPECT_EQ(interaction.CombatFlag(), CharacterCombatFlags::PlayerCanAttack);
}

TEST_F(ModifierKindsTest, ADeathInTheZonePutsTheCombatFlagBackAtOnce) {
    Engine::GameObject* a = MakeZoneObject("Shelter", ZoneA);
    Layer::Settings settings = LayerOf("Crouch", 0, 1.0f);
    settings.CombatFlagToApply = CharacterCombatFlags::NoOneCanAttack;
    a->AddComponent<Layer>()->Setup(settings);
    Finish(a);
    WalkTo(InA);
    // The avatar stays in the zone and no frame is stepped, so the flag has to be put back within
    // the Raise call itself.
    character->Died.Raise();
    EXPECT_EQ(interaction.CombatFlag(), CharacterCombatFlags::BothCanAttack);
}

// Objects that a zone pops in over 0.5 s after a 0.25 s delay.
class ShownObjectsTest : public ModifierKindsTest {
protected:
    ShownObjectsTest() {
        lamp = Engine::GameObject::Create("Lamp");
        lamp->SetActive(false);
        Engine::GameObject* zone = MakeZoneObject("Cellar", ZoneA);
        shown = zone->AddComponent<ModifyingZoneModifierWorldObjectActive>();
        ModifyingZoneModifierWorldObjectActive::Settings settings;
        settings.StateOnEnter = true;
        settings.Animate = true;
        settings.AnimTime = 0.5f;
        settings.Curve = Engine::Ease::Linear;
        settings.EnterDelay = 0.25f;
        shown->Setup({Engine::Ref<Engine::GameObject>(lamp)}, settings);
        Finish(zone);
    }
    float Scale() const { return lamp->GetTransform().GetLocalScale().x; }
    // Steps of 0.125 s are exact in binary: the 0.25 s delay takes two frames and the 0.5 s
    // animation four.
    void StepFrames(int count) { host.StepFrames(count, 0.125f); }

    Engine::GameObject* lamp = nullptr;
    ModifyingZoneModifierWorldObjectActive* shown = nullptr;
};

TEST_F(ShownObjectsTest, PopInAfterTheDelayAndShrinkFromWhereTheyAreWhenLeftEarly) {
    // Called directly so that the delay starts here and not at some frame of a walk.
    shown->Apply();
    EXPECT_TRUE(lamp->IsActiveSelf());
    StepFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "still in the enter delay";
    // Two frames after the delay are 0.25 s of a 0.5 s linear animation, which gives scale 0.5.
    StepFrames(2);
    EXPECT_FLOAT_EQ(Scale(), 0.5f) << "half way through the pop-in";
    shown->Release();
    // One frame is a quarter of the animation time, so the scale drops from 0.5 to 0.25. Starting
    // from full size would give 0.75 instead.
    StepFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 0.25f) << "shrinking at once from the current scale";
    EXPECT_TRUE(lamp->IsActiveSelf()) << "switched off only when the exit animation ends";
    StepFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(ShownObjectsTest, WithoutAnimationObjectsSwitchAtOnceAndGoBack) {
    // Replaces the settings from the constructor. Animate and EnterDelay are left at their
    // defaults, so the lamp is at full scale as soon as the walk ends.
    ModifyingZoneModifierWorldObjectActive::Settings settings;
    settings.StateOnEnter = true;
    shown->Setup({Engine::Ref<Engine::GameObject>(lamp)}, settings);
    WalkTo(InA);
    EXPECT_TRUE(lamp->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(lamp->IsActiveSelf());
}

struct PushCase {
    const char* name;
    float distance;
    float force;
};

class PushForce : public ModifierKindsTest, public ::testing::WithParamInterface<PushCase> {};

// The force falls linearly from 5 at 0.2 m to 0 at the radius of 2 m. At 1.1 m that is (2 - 1.1) /
// (2 - 0.2) = 0.5, so 2.5.
TEST_P(PushForce, IsZeroAtTheEdgeAndFullWithinPointTwoOfTheCentre) {
    Engine::GameObject* zone = MakeZoneObject("Vent", ZoneA);  // 4 m wide: radius 2
    auto* push = zone->AddComponent<ModifyingZoneModifierPush>();
    push->Setup(5.0f, 1.0f);
    push->Apply();
    EXPECT_NEAR(push->CalculatePushForce(GetParam().distance), GetParam().force, 1e-5f);
}

// The outer cases pin the clamps: without them 3.0 m would give a negative force, a pull inward,
// and 0.1 m would give about 5.28.
INSTANTIATE_TEST_SUITE_P(Distances, PushForce,
                         ::testing::Values(PushCase{"AtTheEdge", 2.0f, 0.0f}, PushCase{"OutsideTheEdge", 3.0f, 0.0f},
                                           PushCase{"HalfWayIn", 1.1f, 2.5f}, PushCase{"WithinPointTwo", 0.1f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModifierKindsTest, ThePushMovesTheAvatarOutwardButNotFromTheExactCentre) {
    Engine::GameObject* zone = MakeZoneObject("Vent", {0, 1, 0});
    auto* push = zone->AddComponent<ModifyingZoneModifierPush>();
    Finish(zone);
    // The offset from the centre has zero length here, so it cannot be normalised into a
    // direction. The modifier reports no move.
    WalkTo({0, 0, 0});
    EXPECT_EQ(push->LastMove(), glm::vec3(0.0f)) << "no direction at the centre";
    WalkTo({0, 0, 1.1f});
    // The offset is along +z alone, so the whole 2.5 that belongs to a distance of 1.1 m lands on
    // z and x stays 0.
    EXPECT_NEAR(push->LastMove().z, 2.5f, 1e-4f);
    EXPECT_NEAR(push->LastMove().x, 0.0f, 1e-6f);
}

TEST_F(ModifierKindsTest, TheGunRangeKindOverridesTheRangeInsideAndGivesTheGunItsOwnBackOutside) {
    Engine::GameObject* object = MakeZoneObject("Range", {0, 1, 0});
    object->AddComponent<Tundralis::Gameplay::ModifyingZoneModifierPlayerGunRange>()->SetNewRangeValue(25.0f);
    Finish(object);
    WalkTo({0, 0, 0});
    // The order matters: the override is announced before the value, and the refresh comes last so
    // that it sees both.
    EXPECT_EQ(gunRange.calls, (std::vector<std::string>{"overriden", "range 25", "refresh"}));
    WalkTo(WorldTests::Outside);
    EXPECT_EQ(gunRange.calls,
              (std::vector<std::string>{"overriden", "range 25", "refresh", "own range", "refresh"}));
}

TEST_F(ModifierKindsTest, TheCameraKindUsesACopyOfTheFollowCameraOnePriorityHigher) {
    auto* followObject = Engine::GameObject::Create("FollowCamera");
    auto* follow = followObject->AddComponent<Engine::VirtualCamera>();
    follow->SetPriority(10);
    follow->SetFollow(character->GetTransform());
    // The follow camera is in place before the walk, since the copy takes its target and its
    // priority, 10 + 1 = 11, from it.
    camera.follow = follow;
    Engine::GameObject* zone = MakeZoneObject("Porch", ZoneA);
    auto* modifier = zone->AddComponent<ModifyingZoneModifierCamera>();
    modifier->Setup({6.0f, {40.0f, 0.0f, 0.0f}}, nullptr);
    Finish(zone);
    WalkTo(InA);
    Engine::VirtualCamera* copy = modifier->CameraInUse();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject()->GetName(), "Porch_Camera");
    EXPECT_EQ(copy->Priority(), 11);
    EXPECT_EQ(copy->Follow(), character->GetTransform());
    EXPECT_FLOAT_EQ(copy->Framing().cameraDistance, 6.0f);
    EXPECT_TRUE(copy->IsLive());
    // Leaving only takes the copy out of use. The object stays alive, so the pointer can still be
    // read and the next entry finds the same camera.
    WalkTo(WorldTests::Outside);
    EXPECT_FALSE(copy->IsLive());
    WalkTo(InA);
    EXPECT_EQ(modifier->CameraInUse(), copy) << "made once";
}

}  // namespace ModifierKindsTestsLocal
