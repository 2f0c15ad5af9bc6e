/*
 * Checks small scene pieces against a running host: hand props that grow and shrink by tweens, NPC
 * prop clips, the coming-soon trigger, the railway that follows an upgradable handle, and the ray
 * helpers for sound. Time moves through StepFrames alone, so tween values can be worked out from
 * the frames stepped. Components that read their settings on waking are built on an inactive
 * object, set up and then activated. The scene objects registry is static state shared between
 * tests, so the test that uses it clears it at both ends.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "world/IUpgradableObjectLevel.h"
#include "world/scene/ComingSoonTrigger.h"
#include "world/scene/NpcPropView.h"
#include "world/scene/PropView.h"
#include "world/scene/RailwayAnimation.h"
#include "world/zones/SoundTriggersUtils.h"

namespace PropsAndTriggersTestsLocal {

using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::ComingSoonTrigger;
using Tundralis::Gameplay::NpcPropView;
using Tundralis::Gameplay::PropView;
using Tundralis::Gameplay::RailwayAnimation;
using Tundralis::Gameplay::SoundTriggersUtils;
using Tundralis::Gameplay::TriggerId;

// Ten of these frames make up the 0.5 s of a show or hide, so five frames reach its middle.
constexpr float Frame = 0.05f;

// A gun held in the hand, shown and hidden over 0.5 s.
class PropViewTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the host is already up when the gun is created.
    PropViewTest() {
        gun = Engine::GameObject::Create("Gun")->AddComponent<PropView>();
        gun->ShownSoundEvent.Subscribe([this] { ++shownSounds; });
        gun->HiddenSoundEvent.Subscribe([this] { ++hiddenSounds; });
    }
    float Scale() const { return gun->GetTransform()->GetLocalScale().x; }

    Tests::TestHost host;
    PropView* gun = nullptr;
    int shownSounds = 0;
    int hiddenSounds = 0;
};

TEST_F(PropViewTest, OnlyTheAnimatedWaysRaiseTheirSound) {
    // The first argument asks for an instant change, the second for the sound. The instant way
    // stays silent even when the sound is asked for, and the scale is 1 without a frame step.
    gun->Show(true, true);
    EXPECT_EQ(shownSounds, 0);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(gun->IsShown());
    gun->Hide(false, true);
    // The animated hide raises its sound and reports the prop as not shown at the call itself,
    // before any frame has run.
    EXPECT_EQ(hiddenSounds, 1);
    EXPECT_FALSE(gun->IsShown());
    gun->Show(false, true);
    EXPECT_EQ(shownSounds, 1);
    gun->Hide(true, false);
    EXPECT_EQ(hiddenSounds, 1);
    // An instant hide deactivates the object at once; the animated one waits for the end of its
    // tween.
    EXPECT_FALSE(gun->GetGameObject()->IsActiveSelf());
}

TEST_F(PropViewTest, AnAnimatedHideShrinksToNothingAndDeactivatesAtItsEnd) {
    gun->Show(true, false);
    gun->Hide(false, false);
    host.StepFrames(5, Frame);
    // Out-quad has covered 1 - (1 - 0.5)^2 = 0.75 of the way at half time, which leaves a scale of
    // 0.25. A linear ease would leave 0.5, far outside the tolerance.
    EXPECT_NEAR(Scale(), 0.25f, 0.06f) << "the tweens' default ease unless its own is used";
    EXPECT_TRUE(gun->GetGameObject()->IsActiveSelf());
    // Eleven frames come to 0.55 s, one frame past the end of the tween, so small errors in the
    // summed frame times cannot leave it unfinished.
    host.StepFrames(6, Frame);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(gun->GetGameObject()->IsActiveSelf());
}

TEST_F(PropViewTest, AShowKillsARunningHideWhereItStands) {
    gun->Show(true, false);
    gun->Hide(false, false);
    host.StepFrames(4, Frame);
    // Kept before the new show changes the scale; the last check uses it to prove that the hide
    // was really under way (about 0.36 after 0.2 s).
    const float reached = Scale();
    gun->Show(false, false);
    // A whole second is past the end of both tweens, so a hide that was still alive would have
    // deactivated the object by now.
    host.StepFrames(20, Frame);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(gun->GetGameObject()->IsActiveSelf()) << "the killed hide never deactivates it";
    EXPECT_LT(reached, 1.0f);
}

struct OffsetCase {
    const char* name;
    bool useOffset;
    bool useEase;  // its own linear ease, else the tweens' default (out-quad)
    float scaleAfterQuarterSecond;  // growing from 0 over 0.5 s
};

class PropViewShowOffset : public PropViewTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(PropViewShowOffset, StartsGrowingAfterTheOffsetOnlyWhenItIsUsed) {
    PropView::Animation show;
    show.useTimeOffset = GetParam().useOffset;
    // The offset is set in every case, so the flag alone decides whether it counts.
    show.timeOffset = 0.3f;
    show.useEase = GetParam().useEase;
    gun->Setup(show, PropView::Animation());
    // The expected values are fractions of a growth from 0 to 1, so the scale has to start at 0.
    gun->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    gun->Show(false, false);
    host.StepFrames(5, Frame);
    EXPECT_NEAR(Scale(), GetParam().scaleAfterQuarterSecond, 0.06f);
}

// At 0.25 s the 0.3 s offset has not passed yet, so the scale is still 0. Without it half of the
// 0.5 s is over, which gives 0.75 with out-quad and 0.5 with the linear ease.
INSTANTIATE_TEST_SUITE_P(Offsets, PropViewShowOffset,
                         ::testing::Values(OffsetCase{"OffsetUsed", true, false, 0.0f},
                                           OffsetCase{"OffsetIgnored", false, false, 0.75f},
                                           OffsetCase{"OwnLinearEase", false, true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NpcPropView, GivesItsOnlyClipOneOfSeveralOrNone) {
    Tests::TestHost host;
    auto* prop = Engine::GameObject::Create("Rifle")->AddComponent<NpcPropView>();
    EXPECT_EQ(prop->AnimationForProp(), nullptr);
    auto aim = std::make_shared<Engine::AnimationClip>("Aim", 1.0f, true);
    prop->SetAnimationClips({aim});
    EXPECT_EQ(prop->AnimationForProp(), aim);
    auto rest = std::make_shared<Engine::AnimationClip>("Rest", 1.0f, true);
    prop->SetAnimationClips({aim, rest});
    // A fixed seed keeps the 40 draws the same in every run. With a fair draw between two clips,
    // the chance of missing one of them would be 2 in 2^40.
    Engine::Random::InitState(7);
    bool sawAim = false;
    bool sawRest = false;
    for (int i = 0; i < 40; ++i) {
        auto clip = prop->AnimationForProp();
        sawAim = sawAim || clip == aim;
        sawRest = sawRest || clip == rest;
    }
    EXPECT_TRUE(sawAim && sawRest) << "both are drawn";
}

// Adds nothing to the locker interface; it gives the trigger a component that can be found through
// that interface.
class RecordingLocker : public Engine::Component, public Tundralis::ITaskObjectLocker {};

TEST(ComingSoonTrigger, RegistersUnderItsIdUntilDestroyedAndAnswersItsLockerAndInteractability) {
    Tests::TestHost host;
    // Entries left by another test would answer the lookups below, so the registry starts empty.
    SceneObjectsRegistry::Clear();
    auto* object = Engine::GameObject::Create("MinesSign");
    // The id and the locker are set while the object is inactive, so the trigger is registered
    // under its final id when it wakes.
    object->SetActive(false);
    auto* trigger = object->AddComponent<ComingSoonTrigger>();
    trigger->SetTriggerId(TriggerId::AlienMinesEnter);
    auto* lockerObject = Engine::GameObject::Create("Lock");
    // The collider is added before the locker, so the locker has to be picked out by its interface
    // and not as the first component.
    lockerObject->AddComponent<Engine::BoxCollider>();
    auto* locker = lockerObject->AddComponent<RecordingLocker>();
    trigger->SetLocker(lockerObject);
    object->SetActive(true);
    // The registry is asked by number, and AlienMinesEnter has the value 4.
    EXPECT_EQ(SceneObjectsRegistry::Get<ComingSoonTrigger>(4, true), trigger);
    EXPECT_EQ(trigger->Locker(), locker);
    EXPECT_TRUE(trigger->CanBeActivated());
    trigger->SetInteractability(false);
    EXPECT_FALSE(trigger->CanBeActivated());
    EXPECT_TRUE(trigger->IsInteractable()) << "it always takes the player's entry";
    host.GetRuntime().Destroy(object);
    // The frame lets a destruction that is put off until the frame's end take place before the
    // lookup.
    host.StepFrames(1);
    EXPECT_EQ(SceneObjectsRegistry::Get<ComingSoonTrigger>(4, true), nullptr);

    // Created on an active object and given no id, so it wakes with None, whose number is 0.
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<ComingSoonTrigger>();
    EXPECT_EQ(SceneObjectsRegistry::Get<ComingSoonTrigger>(0, true), nullptr) << "None is never registered";
    EXPECT_EQ(plain->Locker(), nullptr);
    SceneObjectsRegistry::Clear();
}

TEST(TriggerIdNames, ReadBackEveryValue) {
    for (int value = 0; value <= 6; ++value) {
        TriggerId parsed = TriggerId::None;
        const auto id = static_cast<TriggerId>(value);
        // The return value is asserted because parsed starts as None: for value 0 the comparison
        // below would hold even if nothing had been parsed.
        ASSERT_TRUE(Tundralis::Gameplay::TryParseTriggerId(Tundralis::Gameplay::TriggerIdName(id), parsed)) << value;
        EXPECT_EQ(parsed, id);
    }
    TriggerId parsed = TriggerId::None;
    EXPECT_FALSE(Tundralis::Gameplay::TryParseTriggerId("Sometime", parsed));
}

// An upgradable handle as the railway sees it.
class Handle : public Engine::Component, public Tundralis::IUpgradableObjectLevel {
public:
    int Level() const override { return level; }
    int MaxLevel() const override { return 1; }
    // The level is stored before the event is raised, so a listener that asks Level() sees the new
    // value. The flag has no effect here.
    void SetLevel(int newLevel, bool) override {
        level = newLevel;
        Upgraded.Raise(newLevel);
    }
    Engine::Event<int>& UpgradedEvent() override { return Upgraded; }
    int level = 0;
    Engine::Event<int> Upgraded;
};

TEST(RailwayAnimation, PlaysTheInactiveJointBelowLevelOneAndTheActiveOneOnceUpgraded) {
    Tests::TestHost host;
    auto* handleObject = Engine::GameObject::Create("Lever");
    auto* handle = handleObject->AddComponent<Handle>();
    auto* railObject = Engine::GameObject::Create("Rail");
    railObject->SetActive(false);
    auto* clips = railObject->AddComponent<Engine::Animation>();
    clips->AddClip(std::make_shared<Engine::AnimationClip>(RailwayAnimation::InactiveClip, 1.0f, true));
    clips->AddClip(std::make_shared<Engine::AnimationClip>(RailwayAnimation::ActiveClip, 1.0f, true));
    auto* rail = railObject->AddComponent<RailwayAnimation>();
    // Setup comes before activation: the railway then wakes at level 0 with its handle known and
    // starts the inactive clip at once.
    rail->Setup(handleObject, clips);
    railObject->SetActive(true);
    EXPECT_TRUE(clips->IsPlaying(RailwayAnimation::InactiveClip));
    handle->SetLevel(1, false);
    EXPECT_TRUE(clips->IsPlaying(RailwayAnimation::ActiveClip));
    rail->SetEnabled(false);
    // The level drops back to 0 while the railway is disabled; if it were still following, it
    // would switch to the inactive clip.
    handle->SetLevel(0, false);
    EXPECT_TRUE(clips->IsPlaying(RailwayAnimation::ActiveClip)) << "a disabled railway stops following";
}

TEST(RailwayAnimation, WithoutAHandleItDoesNothing) {
    Tests::TestHost host;
    auto* railObject = Engine::GameObject::Create("Rail");
    railObject->SetActive(false);
    auto* clips = railObject->AddComponent<Engine::Animation>();
    // The inactive clip is there to be played, so the silence checked below comes from the absent
    // handle and not from an absent clip.
    clips->AddClip(std::make_shared<Engine::AnimationClip>(RailwayAnimation::InactiveClip, 1.0f, true));
    railObject->AddComponent<RailwayAnimation>()->Setup(nullptr, clips);
    railObject->SetActive(true);
    EXPECT_FALSE(clips->IsPlaying());
}

TEST(SoundTriggersUtils, AFullTurnOfRaysFindsTheWallsAroundAndOnlyInTheMask) {
    Tests::TestHost host;
    auto* north = Engine::GameObject::Create("NorthWall");
    north->GetTransform().SetPosition({0, 0, 5});
    north->AddComponent<Engine::BoxCollider>()->SetSize({20, 4, 1});
    north->SetLayer(3);
    auto* east = Engine::GameObject::Create("EastWall");
    east->GetTransform().SetPosition({5, 0, 0});
    east->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 20});
    east->SetLayer(4);
    host.StepFrames(1);
    Engine::RaycastHit hit;
    std::vector<Engine::RaycastHit> hits;
    // Both walls are within 10, but the mask holds layer 3 alone, so the hits must all be on the
    // north wall and none on the east wall on layer 4.
    ASSERT_TRUE(SoundTriggersUtils::Perform360Cast({0, 0, 0}, hit, 10.0f, 1 << 3, &hits));
    EXPECT_EQ(hit.collider.Get(), nullptr) << "the single hit is left empty";
    ASSERT_FALSE(hits.empty());
    for (const auto& found : hits) EXPECT_EQ(found.collider.Get()->GetGameObject(), north);
    // The near faces are 5 - 0.5 = 4.5 away, beyond a reach of 3. The mask -1 has every bit set,
    // so distance alone rules the walls out.
    EXPECT_FALSE(SoundTriggersUtils::Perform360Cast({0, 0, 0}, hit, 3.0f, -1, &hits)) << "both walls beyond reach";
    EXPECT_TRUE(hits.empty()) << "the list is cleared first";
    EXPECT_TRUE(SoundTriggersUtils::TryPerformRaycast({0, 0, 0}, {1, 0, 0}, hit, 10.0f, -1));
    EXPECT_EQ(hit.collider.Get()->GetGameObject(), east);
    EXPECT_TRUE(SoundTriggersUtils::IsInLayerMask(*east, 1 << 4));
    EXPECT_FALSE(SoundTriggersUtils::IsInLayerMask(*east, 1 << 3));
}

}  // namespace PropsAndTriggersTestsLocal
