/*
 * Runs CharacterAnimation on a real Animator with the shipped controller and clips, stepping
 * frames of 1/30 s, and checks the parameters, layers, override slots and clip events that result.
 * The first fixture calls the component directly; the second puts a CharacterAnimationModel on top
 * and checks that events of the character and the movement model reach the same animator. Some
 * calls act at once and others wait for the next frame, so the place where a frame is stepped is
 * part of what is tested. The last test reads clip lists from JSON without an animator.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterAnimationModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "player/gathering/GatheringToolAnimationClips.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace CharacterAnimationTestsLocal {

using namespace Tundralis::Gameplay;
using Event = CharacterAnimationEventType;

constexpr float kFrame = 1.0f / 30.0f;

// The avatar's model object with the shipped controller, under the avatar.
class CharacterAnimationTest : public ::testing::Test {
protected:
    // The event methods are declared before the controller and its clips are loaded, and the
    // controller is set before CharacterAnimation is added, so the component finds an animator
    // that is already set up. The subscription stores events by name, which lets tests compare
    // them as strings.
    CharacterAnimationTest() {
        CharacterAnimation::DeclareEventMethods();
        model = Engine::GameObject::Create("Model");
        animator = model->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::AnimationWorld::For(host.GetRuntime()).LoadAnyController("animation/MainCharacter.controller.json"));
        animation = model->AddComponent<CharacterAnimation>();
        received = Engine::Subscription(animation->AnimationEventReceived,
                                        [this](Event type) { events.emplace_back(CharacterAnimationEventTypeName(type)); });
    }

    bool InState(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    std::shared_ptr<const Engine::AnimationClip> Clip(const char* file) {
        return Engine::AnimationWorld::For(host.GetRuntime()).LoadClip(std::string("animation/clips/") + file + ".json");
    }
    // Null has two meanings here: the animator runs without an override controller, or it has one
    // with nothing put in this slot. The tests read both as the controller's own clip being in
    // place.
    const Engine::AnimationClip* Slot(const char* name) const {
        auto* overrides = dynamic_cast<const Engine::AnimatorOverrideController*>(animator->GetRuntimeAnimatorController());
        return overrides == nullptr ? nullptr : overrides->GetOverride(name);
    }
    int Count(const char* name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

    // Members are destroyed from the last to the first: the subscription goes before the events
    // list its lambda writes to, and the host goes last.
    Tests::TestHost host{Tests::ShippedContentDir()};
    Engine::GameObject* model = nullptr;
    Engine::Animator* animator = nullptr;
    CharacterAnimation* animation = nullptr;
    std::vector<std::string> events;
    Engine::Subscription received;
};

TEST_F(CharacterAnimationTest, WalkingFiresFootstepsAndTheDeathClipEndsTheDeath) {
    int deathEnded = 0;
    Engine::Subscription death(animation->DeathAnimationEnded(), [&deathEnded] { ++deathEnded; });
    animation->UpdateMovementState(true);
    // 35 frames are about 1.17 s, enough for at least one step of each foot. The 80 frames after
    // the dying starts are about 2.67 s, long enough for the death clip to send its end event,
    // which must come exactly once.
    host.StepFrames(35, kFrame);
    EXPECT_TRUE(InState("Movement"));
    EXPECT_GE(Count("FootstepLeft"), 1);
    EXPECT_GE(Count("FootstepRight"), 1);
    animation->UpdateDyingState(true);
    host.StepFrames(80, kFrame);
    EXPECT_TRUE(InState("Death"));
    EXPECT_EQ(deathEnded, 1);
    EXPECT_EQ(Count("DeathAnimationEnded"), 1);
}

TEST_F(CharacterAnimationTest, CombatWithoutTransitionTwiceInAFrameActsOnceOnTheNextFrameWithTheLatestValue) {
    host.StepFrames(1, kFrame);
    // The second argument asks for the change without a transition. Such a change waits for the
    // next frame, so the parameter is still false right after both calls.
    animation->UpdateCombatState(true, true);
    animation->UpdateCombatState(true, true);
    EXPECT_FALSE(animator->GetBool("IsInCombat"));
    host.StepFrames(1, kFrame);
    EXPECT_TRUE(animator->GetBool("IsInCombat"));
    EXPECT_TRUE(InState("Root|MC_COM_Axe/Idle") || InState("MainChar_combat_idle"));

    // A change asked for while one waits lands instead of being dropped.
    animation->UpdateCombatState(false, true);
    // Of the three requests waiting for this frame, false, true and false, the last one wins.
    animation->UpdateCombatState(true, true);
    animation->UpdateCombatState(false, true);
    host.StepFrames(1, kFrame);
    EXPECT_FALSE(animator->GetBool("IsInCombat"));
}

TEST_F(CharacterAnimationTest, SettersDriveTheirParameters) {
    animation->UpdateGunShotState(true);
    EXPECT_TRUE(animator->GetBool("GunShoot"));
    animation->UpdateGunShotState(false);
    EXPECT_FALSE(animator->GetBool("GunShoot"));
    animation->UpdateShootingState(true);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    // The calls above send no events, so the two entries compared below come from this one:
    // besides setting the tool number, 3 for the shovel, it ends both tool particle effects.
    animation->UpdateGatheringState(true, Tundralis::GatheringToolType::Shovel);
    EXPECT_EQ(animator->GetInteger("GatheringToolType"), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"DeactivateToolParticles", "DeactivateSecondaryToolParticles"}));
    animation->UpdateIsInterrupting(true);
    EXPECT_TRUE(animator->GetBool("IsInterrupting"));
    EXPECT_TRUE(animator->GetBool("Interrupt"));
    animation->UpdateHoldingFlareLayer(true);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(animator->GetLayerIndex("Flare")), 1.0f);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(CharacterAnimationTest, TheToolsCombatClipsAreAppliedOnceUntilAGunTakesOver) {
    GunAnimationClips gun;
    gun._idleClip = Clip("Idle");
    gun._runClip = Clip("Run");
    animation->OverrideCombatAnimator();
    EXPECT_EQ(animation->CombatAnimationOverride(), CharacterAnimation::CurrentCombatAnimationOverride::Tool);
    animation->OverrideAnimator(gun, true);
    EXPECT_EQ(Slot("Root|MC_COM_Axe/Idle"), gun._idleClip.get());
    // This gun carries a different idle clip: were it applied, the slot would no longer hold the
    // first gun's clip and the next check would fail.
    GunAnimationClips other;
    other._idleClip = Clip("Walk");
    animation->OverrideCombatAnimator(other);  // already the gun's: nothing
    EXPECT_EQ(Slot("Root|MC_COM_Axe/Idle"), gun._idleClip.get());
    animation->OverrideCombatAnimator();
    EXPECT_EQ(Slot("Root|MC_COM_Axe/Idle"), nullptr);  // the template's tool clips are the controller's own
    EXPECT_EQ(animation->CombatAnimationOverride(), CharacterAnimation::CurrentCombatAnimationOverride::Tool);
}

TEST_F(CharacterAnimationTest, MovementClipsFallBackToTheDefaultsWhichMustBeComplete) {
    // Story clips win over the defaults id by id: Walk is in both maps and takes the story's
    // CombatWalk, while Run is in the defaults alone and comes from there. Once Run is in neither
    // map, the call throws. The checks compare the name inside the clip, which differs from its
    // file name.
    CharacterAnimation::ClipsById story{{static_cast<int>(CharacterAnimationId::Walk), Clip("CombatWalk")}};
    CharacterAnimation::ClipsById defaults{{static_cast<int>(CharacterAnimationId::Walk), Clip("Walk")},
                                           {static_cast<int>(CharacterAnimationId::WalkCold), Clip("WalkCold")},
                                           {static_cast<int>(CharacterAnimationId::Run), Clip("Run")}};
    animation->OverrideMovementAnimator(story, defaults);
    EXPECT_EQ(Slot("Root|MC_LOC_Walk")->GetName(), "Root|MC_COM_Axe/Walk");
    EXPECT_EQ(Slot("Root|MC_LOC_Run")->GetName(), "Root|MC_LOC_Run");
    defaults.erase(static_cast<int>(CharacterAnimationId::Run));
    EXPECT_THROW(animation->OverrideMovementAnimator(story, defaults), std::out_of_range);
}

TEST_F(CharacterAnimationTest, AToolsGatherClipFillsItsSlotAndAnUnreadableOneLeavesTheControllersClip) {
    animation->OverrideAnimator(GatheringToolAnimationClips{Engine::AssetReference("animation/clips/Shoveling.json")});
    EXPECT_EQ(Slot("Root|MC_LOC_Break")->GetName(), "Root|MC_LOC_Shoveling");
    // A clip that cannot be read is reported in the log and not thrown, and the shovel slot stays
    // without an override.
    animation->OverrideShovelAnimator(GatheringToolAnimationClips{Engine::AssetReference("animation/clips/None.json")});
    EXPECT_EQ(Slot("Root|MC_LOC_Shoveling"), nullptr);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Tool clip not read:"));
}

// The model over a spawned avatar and its movement.
class CharacterAnimationModelTest : public CharacterAnimationTest {
protected:
    // Initialisers run in the order the members are declared, so settings and input exist before
    // movement takes them, though they are not in this list. Destruction runs the other way, so
    // animationModel goes before the movement model it was given.
    CharacterAnimationModelTest() : character(MakeAvatar()), movement(settings, input, *character, {}) {
        character->Init(100.0f);
        animationModel = std::make_unique<CharacterAnimationModel>(*character, *animation, movement,
                                                                   CharacterAnimationModel::Collaborators{});
    }
    // As the template makes it: controller, health, character.
    static Character* MakeAvatar() {
        auto* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Engine::CharacterController>()->SetCenter({0, 1, 0});
        avatar->AddComponent<Health>();
        return avatar->AddComponent<Character>();
    }
    // The order within a frame matters: the host moves time forward first, and Update then works
    // out the blend for the new time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1, kFrame);
            animationModel->Update();
        }
    }

    Character* character;
    CharacterSettings settings;
    InputModel input;
    CharacterMovementModel movement;
    std::unique_ptr<CharacterAnimationModel> animationModel;
};

TEST_F(CharacterAnimationModelTest, TheSpeedBlendsOverAFifthOfASecondFromTheValueShown) {
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 1.0f);
    // The blend takes 0.2 s, or 6 frames. After 3 frames on the way from 1 to 0.5 it stands at 1 -
    // 0.5 x 0.5 = 0.75. Removing the multiplier at that point starts a new blend from 0.75, not
    // from 0.5 or 1, so the speed shown does not jump.
    const int slow = movement.AddUniqueMoveSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(animationModel->MovementSpeed().Next, 0.5f);
    Frames(3);  // 0.1 s: half way
    EXPECT_NEAR(animator->GetFloat("MovementSpeed"), 0.75f, 1e-4f);
    movement.RemoveUniqueMoveSpeedMultiplier(slow);
    EXPECT_NEAR(animationModel->MovementSpeed().Previous, 0.75f, 1e-4f);
    Frames(10);
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 1.0f);
    // If the model were still sending the speed, this 7 would be replaced by 1.
    animator->SetFloat("MovementSpeed", 7.0f);
    Frames(3);  // the blend is over: nothing more is sent
    EXPECT_FLOAT_EQ(animator->GetFloat("MovementSpeed"), 7.0f);
}

TEST_F(CharacterAnimationModelTest, TheDeathPlaysOnWhileTheGameIsPausedAndTheRespawnFollowsTheTimeScale) {
    character->Died.Raise();
    EXPECT_EQ(animator->GetUpdateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    // With the time scale at 0 an animator in Normal mode would stand still, so reaching Death
    // within 10 frames shows the unscaled mode at work. The scale is set by a static call and is
    // put back to 1 further down.
    Engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_TRUE(InState("Death"));
    character->Spawned.Raise();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(animator->GetUpdateMode(), Engine::AnimatorUpdateMode::Normal);
    EXPECT_FALSE(animator->GetBool("IsDying"));
}

// The events are raised by hand, so what is tested is that the model listens to them. No frame is
// stepped in between, which means these changes reach the animator at once.
TEST_F(CharacterAnimationModelTest, MovementEventsMoveTheAnimator) {
    movement.MovementStarted.Raise();
    EXPECT_TRUE(animation->IsMoving());
    movement.MovementEnded.Raise();
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    movement.OnWallHeadingChanged.Raise(0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Heading"), 0.5f);
}

}  // namespace CharacterAnimationTestsLocal

namespace CharacterAnimationTestsLocal {

TEST(CharacterSettingsAnimationsTest, ReadsTheDefaultAndStoryClipsAndRefusesARepeatedIdInARange) {
    // The host is not named again, but the clips that the JSON texts refer to by path come from
    // its content folder, so it has to exist before read is called.
    Tests::TestHost host{Tests::ShippedContentDir()};
    // The parsed document is gone when the lambda returns, so the settings must have taken over
    // what they need by the end of ReadFields.
    const auto read = [](const char* text) {
        const nlohmann::json document = nlohmann::json::parse(text);
        Engine::FieldReader fields(&document, nullptr, "CharacterSettings");
        auto settings = std::make_unique<CharacterSettings>();
        settings->ReadFields(fields);
        return settings;
    };
    const auto settings = read(R"({"_defaultAnimations": [{"_animationId": "Run", "_clip": "animation/clips/Run.json"}],
        "_animationsOverrides": [{"_clips": [{"_animationId": "Walk", "_clip": "animation/clips/WalkCold.json"}]}],
        "_idleInterruptAnimations": [{"_clipVariations": ["animation/clips/Interrupt.json"]}]})");
    ASSERT_EQ(settings->DefaultAnimations().count(static_cast<int>(CharacterAnimationId::Run)), 1u);
    EXPECT_EQ(settings->AnimationsOverrides().front().Clips().at(static_cast<int>(CharacterAnimationId::Walk))->GetName(),
              "Root|MC_LOC_WalkCold");
    EXPECT_EQ(settings->AnimationsOverrides().front().StartTask(), nullptr);
    EXPECT_EQ(settings->IdleInterruptAnimations().front().ClipVariations().size(), 1u);
    // The same id twice in one clip list is refused even though the two entries name different
    // clips; neither of them quietly wins.
    EXPECT_THROW(read(R"({"_animationsOverrides": [{"_clips": [{"_animationId": "Run", "_clip": "animation/clips/Run.json"},
                                                               {"_animationId": "Run", "_clip": "animation/clips/Walk.json"}]}]})"),
                 Engine::ContentError);
}

}  // namespace CharacterAnimationTestsLocal
