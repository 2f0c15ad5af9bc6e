/*
 * Checks how a lying flare becomes one burning in the avatar's hand, and when that one is put away
 * and brought back. A real FlareModel works with the real interaction model and a Flare in its
 * trigger, while fights, movement and gathering come from members the tests change by hand. A test
 * teleports the avatar in or out of the trigger, steps frames so the wait and the clip can run,
 * then reads the flare's timer, the model, the view or the animator layer. Tests that need a
 * burning flare call PickUp first.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Flare.h"
#include "player/character/FlareModel.h"
#include "player/character/FlareView.h"
#include "player/character/Health.h"
#include "player/ICharacterCombatEvents.h"
#include "tests/player/CharacterTemplateTypes.h"
#include "tests/player/ScriptedCombatEvents.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace FlareTestsLocal {

using namespace Tundralis::Gameplay;

// Thirty frames a second, so a wait of 0.4 s is 12 frames and the 0.5 s pickup wait is 15.
constexpr float kFrame = 1.0f / 30.0f;

// The shipped avatar at the origin and a lying flare's trigger at (0, 1, 5),
// whose pickup clip is the 3 s interrupt clip (hand-over at 1.35 s).
class FlareFixture : public ::testing::Test {
protected:
    FlareFixture() {
        auto& types = Engine::TypeRegistry::Global();
        RegisterCharacterTemplateTypes(types);
        auto* ground = Engine::GameObject::Create("Ground");
        // The box is 1 high and centred half a unit down, so its top lies at y = 0, the height the
        // avatar is teleported to.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
        avatar = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Character"));
        character = avatar->GetComponent<Character>();
        animation = dynamic_cast<CharacterAnimation*>(character->AnimationComponent());
        view = dynamic_cast<FlareView*>(character->FlareView());
        interaction = std::make_unique<CharacterInteractionModel>(*character);

        flareObject = Engine::GameObject::Create("Flare");
        flareObject->GetTransform().SetPosition({0, 1, 5});
        auto* trigger = flareObject->AddComponent<Engine::BoxCollider>();
        // Reaches one unit each way from (0, 1, 5): Enter's spot (0, 0, 5) touches it, Leave's x =
        // 20 is far outside.
        trigger->SetSize({2, 2, 2});
        trigger->SetIsTrigger(true);
        flare = flareObject->AddComponent<Flare>();
        flare->SetPickUpClip(Engine::AnimationWorld::For(host.GetRuntime()).LoadClip("animation/clips/Interrupt.json"));

        // These are addresses of fixture members, so the members have to outlive the model.
        FlareModel::Collaborators collaborators;
        collaborators.interaction = interaction.get();
        collaborators.movementStarted = &movementStarted;
        collaborators.movementEnded = &movementEnded;
        collaborators.combat = &combat;
        // Reads the flag at the time of the call, so a test can switch gathering on and off after
        // the model is built.
        collaborators.gatheringBusy = [this] { return gathering; };
        model = std::make_unique<FlareModel>(std::move(collaborators));

        // Placed well away from the flare before it is activated, so the wait starts when a test
        // calls Enter and not during setup.
        character->GetTransform()->SetPosition({20, 0, 0});
        character->Init(100.0f);
        avatar->SetActive(true);
        interaction->OnGameLoaded();
    }
    // The model goes first because it was given a pointer to the interaction.
    ~FlareFixture() override {
        model->Dispose();
        interaction->Dispose();
    }

    void Enter() { character->Teleport({0, 0, 5}); }
    void Leave() { character->Teleport({20, 0, 0}); }
    // Adds half a frame before the cast, so that a quotient just under a whole number, such as
    // 20.9999 for 0.7 s, still gives 21 frames.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    float FlareLayer() const {
        Engine::Animator* animator = animation->GetAnimator();
        return animator->GetLayerWeight(animator->GetLayerIndex("Flare"));
    }
    Brask::CustomAnimationPlayer* Player() const { return animation->CustomAnimationPlayer(); }
    // Stands at the flare until the hand flare burns and the clip has ended.
    void PickUp() {
        Enter();
        // The 0.5 s wait and the 3 s clip take 3.5 s, which leaves 0.3 s to spare.
        Seconds(3.8f);
        ASSERT_TRUE(model->IsHoldingFlare());
        ASSERT_FALSE(Player()->IsClipPlaying());
    }

    Tests::TestHost host{Tests::ShippedContentDir()};
    Engine::GameObject* avatar = nullptr;
    Character* character = nullptr;
    CharacterAnimation* animation = nullptr;
    FlareView* view = nullptr;
    std::unique_ptr<CharacterInteractionModel> interaction;
    Engine::GameObject* flareObject = nullptr;
    Flare* flare = nullptr;
    Engine::Event<> movementStarted, movementEnded;
    ScriptedCombatEvents combat;
    bool gathering = false;
    // Declared last so that it is destroyed first, before the members it points to.
    std::unique_ptr<FlareModel> model;
};

TEST_F(FlareFixture, StandingStillHalfASecondPicksTheFlareUpThroughTheClip) {
    ASSERT_NE(view, nullptr);
    Enter();
    // Checked before a frame is stepped, so the flare has to be available as soon as the avatar is
    // put there.
    EXPECT_TRUE(flare->IsInteractable());
    Seconds(0.4f);
    EXPECT_FALSE(Player()->IsClipPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(Player()->IsClipPlaying());
    EXPECT_TRUE(character->IsActionsLocked());
    // The model counts the flare as held from the start of the clip, although the view shows it
    // only from the hand-over on.
    EXPECT_TRUE(model->IsHoldingFlare());
    EXPECT_TRUE(flareObject->IsActiveSelf()) << "the lying flare stays until 0.45 of the clip";
    EXPECT_FALSE(view->IsEnabled());
    // Brings the total to 2.0 s. The clip began at about 0.5 s, so its hand-over at 1.35 s fell at
    // about 1.85 s.
    Seconds(1.4f);
    EXPECT_FALSE(flareObject->IsActiveSelf());
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_TRUE(view->AreParticlesPlaying());
    // At 3.8 s in all the clip is over, and the flare layer must keep its full weight without it.
    Seconds(1.8f);
    EXPECT_FALSE(Player()->IsClipPlaying());
    EXPECT_FALSE(character->IsActionsLocked());
    EXPECT_FLOAT_EQ(FlareLayer(), 1.0f);
}

TEST_F(FlareFixture, AFlareLeftAtFourTenthsRestartsFromZero) {
    Enter();
    Seconds(0.4f);
    EXPECT_NEAR(flare->TimerOf(*character), 0.4f, 0.02f);
    Leave();
    // A timer of -1 means the flare is not counting for this character, as opposed to 0 for a wait
    // that has just restarted.
    EXPECT_FLOAT_EQ(flare->TimerOf(*character), -1.0f);
    Enter();
    Seconds(0.4f);
    EXPECT_FALSE(Player()->IsClipPlaying()) << "0.8 s in all, but never 0.5 s in one go";
    Seconds(0.2f);
    EXPECT_TRUE(Player()->IsClipPlaying());
}

TEST_F(FlareFixture, MovingFightingOrGatheringRestartsTheWait) {
    Enter();
    Seconds(0.3f);
    // The event is raised by hand and the avatar stays where it is. Until movementEnded follows,
    // the timer is held at 0, even 0.3 s later.
    movementStarted.Raise();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(flare->TimerOf(*character), 0.0f);
    movementEnded.Raise();
    Seconds(0.3f);
    gathering = true;
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(flare->TimerOf(*character), 0.0f);
    EXPECT_FALSE(flare->IsInteractable());
    gathering = false;
    // Assigned directly instead of through Set. The 0.6 s that follow would be enough for a pickup
    // if the fight did not hold the wait back.
    combat.state = CharacterCombatState::InCombat;
    Seconds(0.6f);
    EXPECT_FALSE(Player()->IsClipPlaying());
    combat.state = CharacterCombatState::NotInCombat;
    Seconds(0.6f);
    EXPECT_TRUE(Player()->IsClipPlaying());
}

TEST_F(FlareFixture, AFightPutsTheFlareAwayAndItsEndPullsItOutAgain) {
    PickUp();
    combat.Set(CharacterCombatState::InCombat);
    EXPECT_FALSE(model->IsHoldingFlare());
    EXPECT_FALSE(view->IsEnabled());
    EXPECT_FLOAT_EQ(FlareLayer(), 0.0f);
    combat.Set(CharacterCombatState::NotInCombat);
    EXPECT_TRUE(model->IsHoldingFlare());
    EXPECT_FLOAT_EQ(FlareLayer(), 1.0f);
    EXPECT_TRUE(animation->GetAnimator()->GetBool("IsPullingFlare"));
    // The pull-out is driven by these events, raised here in the order of the animation, so no
    // frames need stepping.
    animation->RaiseAnimationEvent(CharacterAnimationEventType::FlareTaken);
    animation->RaiseAnimationEvent(CharacterAnimationEventType::FlareOn);
    animation->RaiseAnimationEvent(CharacterAnimationEventType::FlarePullEnded);
    EXPECT_TRUE(view->AreParticlesPlaying());
    EXPECT_FALSE(animation->GetAnimator()->GetBool("IsPullingFlare"));
}

TEST_F(FlareFixture, LeavingTheZoneDuringAFightMeansNoFlareAfterIt) {
    PickUp();
    combat.Set(CharacterCombatState::InCombat);
    // The zone's release reaches the interaction while the flare is already put away, so the model
    // has to remember that there is nothing to bring back.
    interaction->OnFlareZoneModifierReleased();
    combat.Set(CharacterCombatState::NotInCombat);
    EXPECT_FALSE(model->IsHoldingFlare());
    EXPECT_FALSE(view->IsEnabled());
}

TEST_F(FlareFixture, AFightEndingWithoutAFlareAsksForTheFlareWindowsAgain) {
    // Without PickUp there is no flare to pull out. The count covers both changes of state, so one
    // raise in total is expected.
    int refreshes = 0;
    Engine::Subscription refresh(model->RefreshFlareInteraction, [&refreshes] { ++refreshes; });
    combat.Set(CharacterCombatState::InCombat);
    combat.Set(CharacterCombatState::NotInCombat);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FlareFixture, DeathPutsTheFlareAwayAndTheRespawnBringsItBack) {
    PickUp();
    // Far more than the 100 health given at Init, so the blow surely kills.
    character->ApplyDamage(1000.0f);
    EXPECT_FALSE(model->IsHoldingFlare());
    character->Init(100.0f);
    EXPECT_TRUE(model->IsHoldingFlare());
}

TEST_F(FlareFixture, DyingDuringThePickupNeverShowsTheHandFlare) {
    Enter();
    // About 0.2 s into the clip, well before the hand-over at 1.35 s.
    Seconds(0.7f);
    ASSERT_TRUE(Player()->IsClipPlaying());
    character->ApplyDamage(1000.0f);
    // Long enough to pass the moment of the hand-over, had the clip gone on.
    Seconds(2.0f);
    EXPECT_FALSE(view->IsEnabled());
    EXPECT_FALSE(Player()->IsClipPlaying()) << "the pickup stopped with the death";
    EXPECT_FALSE(flare->IsHandOverPending());
    EXPECT_TRUE(flareObject->IsActiveSelf()) << "the flare still lies there";
}

TEST_F(FlareFixture, ADisabledModelIgnoresFlaresAndPutsAHeldOneAway) {
    PickUp();
    model->SetEnabled(false);
    EXPECT_FALSE(model->IsHoldingFlare());

    auto* other = Engine::GameObject::Create("OtherFlare");
    // Ten units along x, so the two triggers do not overlap and a timer here can come from this
    // flare alone.
    other->GetTransform().SetPosition({10, 1, 5});
    auto* trigger = other->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({2, 2, 2});
    trigger->SetIsTrigger(true);
    auto* second = other->AddComponent<Flare>();
    character->Teleport({10, 0, 5});
    EXPECT_FLOAT_EQ(second->TimerOf(*character), -1.0f);
    EXPECT_FALSE(second->IsInteractable()) << "it never learned the model";
}

}  // namespace FlareTestsLocal
}  // namespace PlayerTests
