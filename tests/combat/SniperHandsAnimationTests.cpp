/*
 * Runs sniper mode with the shipped hands template, animator controller, clips and rifle model,
 * and checks that the scope-in clip's event drives the zoom. The fixture swaps the shipped hands
 * into a prepared position, equips a rifle and enters the mode; the tests then zoom through the
 * model and step frames so the animator can reach the event or be turned back before it. Type
 * registration and content writing must come before the templates are loaded.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/RegisterCombatTypes.h"
#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperRifleView.h"
#include "platform/camera/Renderer.h"
#include "platform/core/TypeRegistry.h"
#include "platform/animation/AnimationWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/core/Time.h"
#include "tests/combat/SniperTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace CombatTests {
namespace SniperHandsAnimationTestsLocal {

constexpr float Frame = 1.0f / 60.0f;

// The game's own hands template and rifle model under a position: the
// scope-in clip's event is what tells the mode the scope is up.
class SniperHandsShippedTest : public SniperModeFixture {
protected:
    SniperHandsShippedTest() {
        // The templates name their components by registered type, so these calls have to precede
        // the first LoadTemplate.
        Engine::RegisterPlatformAnimationTypes(Engine::TypeRegistry::Global());
        Engine::RegisterPlatformRenderTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        for (const char* file : {"animation/SniperHands.controller.json", "animation/clips/SniperHandsIdle.json",
                                 "animation/clips/SniperHandsScopeIn.json", "animation/clips/SniperHandsScoped.json",
                                 "templates/SniperHands.json", "templates/SniperRifleView.json"})
            host.WriteContent(file, Tests::ShippedText(file));
        Engine::GameObject* made =
            host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("SniperHands"), parts.handsContainer);
        auto* hands = made->GetComponent<SniperHandsVisual>();
        // Setup is run again with the shipped hands, and the parts fields are pointed at the same
        // objects, so the checks look at what the position really uses.
        parts.position->Setup(nullptr, parts.characterContainer, parts.handsContainer, parts.camera, parts.shotVfx, hands);
        parts.hands = hands;
        parts.handsAnimation = hands->Animation();
        parts.handsRenderer = made->GetTransform().Find("Arms")->GetGameObject()->GetComponent<Engine::Renderer>();
        animator = made->GetComponent<Engine::Animator>();
        rifleSettings.SetRifle(&host.GetRuntime().LoadTemplate("SniperRifleView"));
        EquipSniper();
        Make();
        // Subscribed after Make has built the model and before Enter, so an event raised on entry
        // would be counted too.
        model->FullyScoped().Subscribe([this] { ++fullyScoped; });
        Enter();
    }
    // Multi-touch is a process-wide switch; it is left on for the tests that follow.
    ~SniperHandsShippedTest() override { Engine::Time::SetMultiTouchEnabled(true); }

    Engine::Animator* animator = nullptr;
    int fullyScoped = 0;
};

// The event sits in a 0.25 s clip, about 15 frames: nothing at frame 10, one report by frame 20.
// The report zooms the camera and hides the arms and rifle. Another second in the scoped loop must
// not raise it again.
TEST_F(SniperHandsShippedTest, TheScopeInClipReportsFullyScopedOnceAndTheScopeZooms) {
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(parts.hands->GetGameObject()->IsActiveSelf());
    ASSERT_NE(parts.hands->CurrentRifle(), nullptr);  // the rifle's model under the holder
    EXPECT_EQ(parts.hands->CurrentRifle()->GetTransform()->GetParent()->GetGameObject()->GetName(), "RifleHolder");
    model->ZoomIn();
    EXPECT_TRUE(animator->GetBool("IsScoped"));
    host.StepFrames(10, Frame);  // 0.17 s of the 0.25 s clip
    EXPECT_EQ(fullyScoped, 0);
    host.StepFrames(10, Frame);
    EXPECT_EQ(fullyScoped, 1);
    EXPECT_TRUE(parts.camera->IsZoomedIn());
    EXPECT_FALSE(parts.handsRenderer->IsEnabled());
    ASSERT_NE(parts.hands->CurrentRifle(), nullptr);
    EXPECT_FALSE(parts.hands->CurrentRifleObject()->IsActiveSelf());
    host.StepFrames(60, Frame);  // held in the scoped loop
    EXPECT_EQ(fullyScoped, 1);
}

// Scoping out at 0.08 s leaves the clip before its event. The 40 frames after it run well past
// 0.25 s, so a report that was merely delayed would be caught.
TEST_F(SniperHandsShippedTest, ScopingOutBeforeTheEventLeavesNoLateFullyScoped) {
    model->ZoomIn();
    host.StepFrames(5, Frame);
    model->ZoomOut();
    EXPECT_FALSE(animator->GetBool("IsScoped"));
    host.StepFrames(40, Frame);
    EXPECT_EQ(fullyScoped, 0);
    EXPECT_FALSE(parts.camera->IsZoomedIn());
}

}  // namespace SniperHandsAnimationTestsLocal
}  // namespace CombatTests
