/*
 * Tests how UI commands are queued, run and completed, partly through the controller and partly by
 * executing a command object directly. Controller tests queue shows and hides, step frames, and
 * then look at the stack, the queue and the journal. A command holds up those behind it until it
 * completes, so a long transition can be observed midway. Mark() sets the point from which
 * Journal() is compared.
 */
#include <memory>
#include <string>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui_framework/UiFixture.h"
#include "ui_framework/commands/ActivateUIEntityCommand.h"
#include "ui_framework/commands/ReleaseAllEntitiesCommand.h"
#include "ui_framework/commands/ShowUIEntityCommand.h"

namespace UiTests {

// A window the pool has no template for.
class UnpooledWindow : public Window {};

namespace QueueTestsLocal {

using Show = ShowInHierarchyStrategy;

// In the tests below, Show<T>(...) calls the fixture's method while Show::OnTop names the strategy
// alias. Both work because lookup of a name before :: ignores functions.
class StackQueue : public UiFixture {};

// Frames of 1/90 s: 0.1 s of fade is 9 of them.
TEST_F(StackQueue, ANextShowWaitsForTheWholeShowTransitionAtTimeScaleZero) {
    // With scaled time stopped, the fade can only advance on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Show<WindowA>(Show::ReleaseAllCut);
    Show<FadingWindow>(Show::OnTop);
    Show<WindowC>(Show::OnTop);
    Frames();
    // F is on the stack as soon as its show has begun, while C is still waiting. The assertion
    // stops the test before the leaf is read if that is not so.
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"A", "F"}));
    auto* fading = Stack().GetLeaf();
    EXPECT_TRUE(controller->HasScheduledCommands());

    // Four frames are fewer than the nine of the fade, so alpha must lie strictly between 0 and 1.
    Frames(4);
    EXPECT_EQ(Stack().GetDepth(), 2);
    EXPECT_FALSE(fading->IsFullyVisible());
    const float alpha = fading->GetComponent<Engine::CanvasGroup>()->GetAlpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);

    // Four and seven make eleven frames, past the nine, so the fade has ended and C has been
    // served.
    Frames(7);
    EXPECT_TRUE(fading->IsFullyVisible());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "F", "C"}));
    EXPECT_FLOAT_EQ(fading->GetComponent<Engine::CanvasGroup>()->GetAlpha(), 1.0f);
}

TEST_F(StackQueue, AShowWaitsForARunningReleaseAndTheQueueCountsOnlyWaitingCommands) {
    Show<WindowA>(Show::ReleaseAllCut);
    Show<PanelQ>(Show::OnTop);
    Frames();
    // This transition holds until Finish() is called, which keeps the release running for as long
    // as the test needs.
    auto* hide = Stack().GetLeaf()->GetTransform()->Find("Hide")->GetGameObject()->GetComponent<RecordingTransition>();

    Hide<PanelQ>(HideInHierarchyStrategy::DefaultCut);
    Show<WindowC>(Show::OnTop);
    Frames(3);
    ASSERT_TRUE(hide->IsHolding());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "Q"}));
    // The running release is not counted; the one command is C's waiting show.
    EXPECT_EQ(controller->ScheduledCommandsCount(), 1u);
    // A waiting show already counts as present if its transition types match too, yet GetEntity
    // gives null because no instance is on the stack. The extra parentheses keep the macro from
    // splitting its argument at the template commas.
    EXPECT_TRUE((controller->HasEntity<WindowC, UITransitionNone, UITransitionNone>(*windows)));
    EXPECT_FALSE((controller->HasEntity<WindowC, RecordingTransition, UITransitionNone>(*windows)));
    EXPECT_EQ(controller->GetEntity<WindowC>(*windows), nullptr);

    hide->Finish();
    Frames();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(controller->HasScheduledCommands());
}

TEST_F(StackQueue, AShowWithoutTransitionsCompletesInsideExecute) {
    auto command = std::make_shared<ShowUIEntityCommand<WindowA, UITransitionNone, UITransitionNone>>(
        pool, windows.get(), false, false, nullptr, &bridge, nullptr);
    // Executed without the controller and without a frame, so everything checked below has to
    // happen inside this call.
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    UIEntity* shown = command->ShowingEntity();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsFullyVisible());
    EXPECT_EQ(shown->GetShowTransition(), shown->GetComponent<UITransitionNone>());
}

TEST_F(StackQueue, AShowThePoolCannotServeIsReportedAndCompletesWithoutNotifying) {
    // Must exist before Execute() so that the error is captured.
    Brask::BraskLogCapture framework;
    Mark();
    auto command = std::make_shared<ShowUIEntityCommand<UnpooledWindow, UITransitionNone, UITransitionNone>>(
        pool, windows.get(), false, false, nullptr, &bridge, nullptr);
    command->Execute();
    // A failed show must still complete, or the commands queued behind it would wait forever.
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(command->ShowingEntity(), nullptr);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(framework.Contains(Engine::LogLevel::Error,
                                   "Failed to show UIEntity UiTests::UnpooledWindow because pool returned null."))
        << ::testing::PrintToString(framework.Messages(Engine::LogLevel::Error));
}

TEST_F(StackQueue, ReleasingFromTheDepthOfTheStackTouchesNothing) {
    Show<WindowA>(Show::OnTop);
    Frames();
    Mark();
    // The release starts at depth 1, but a lone window sits at depth 0, so there is nothing to
    // release.
    auto command = std::make_shared<ReleaseAllEntitiesCommand>(&windows->Hierarchy(), pool, true, 1, &bridge);
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(StackQueue, ReactivatingAStillVisibleEntitySendsOnlyShowingCompleted) {
    Show<WindowB>(Show::OnTop);
    Frames();
    Mark();
    auto command = std::make_shared<ActivateUIEntityCommand>(Stack().GetLeaf(), true, &bridge);
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    // The show transition is replayed and completion is announced, but there is no ShowingStarted
    // because the window never stopped being visible.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.show", "ShowingCompleted B"}));
}

TEST_F(StackQueue, ARefusedShowCompletesWithoutTakingAnEntity) {
    // The last argument is a condition; returning false refuses the show, and the pool is left
    // with no active WindowA.
    controller->ShowEntity<WindowA, UITransitionNone, UITransitionNone>(*windows, Show::OnTop, false, false, nullptr,
                                                                        [] { return false; });
    Frames();
    EXPECT_EQ(Stack().GetDepth(), 0);
    EXPECT_EQ(pool->ActiveCount(typeid(WindowA)), 0u);
    EXPECT_FALSE(controller->IsRunningCommand());
}

TEST_F(StackQueue, ShowingStartedHooksDoNotFindTheEntityOnTheStackYet) {
    Show<WindowA>(Show::OnTop);
    Frames();
    // Starts as true so that the check below fails if the hook never runs.
    bool seenOnStack = true;
    UIEntity* topDuringStart = nullptr;
    bridge.UIEntityShowingStarted.Subscribe([&](UIEntity*) {
        // During this hook the show is no longer waiting and not yet on the stack, so HasEntity
        // finds it in neither place.
        seenOnStack = controller->HasEntity<WindowB, UITransitionNone, UITransitionNone>(*windows);
        topDuringStart = Stack().GetLeaf();
    });
    Show<WindowB>(Show::OnTop);
    Frames();
    EXPECT_FALSE(seenOnStack);
    EXPECT_EQ(topDuringStart->GetName(), "A");
}

TEST_F(StackQueue, OnCreatedRunsBetweenCreatedAndShowingStarted) {
    std::vector<std::string> seen;
    bridge.UIEntityShowingStarted.Subscribe([&](UIEntity* entity) { seen.push_back("started " + entity->GetName()); });
    // The callback gets a window that is created but not yet visible, the last moment to set it up
    // before others hear of it.
    Show<WindowB>(Show::OnTop, [&](WindowB* window) {
        seen.push_back(std::string("created ") + (window->IsCreated() ? "yes" : "no") +
                       (window->IsVisible() ? " visible" : ""));
    });
    Frames();
    EXPECT_EQ(seen, (std::vector<std::string>{"created yes", "started B"}));
}

}  // namespace QueueTestsLocal
}  // namespace UiTests
