/*
 * Checks what becomes of the window stack when a window's game object is destroyed directly
 * instead of being hidden by a request. A table of cases builds the stack A, B, C, destroys one
 * member, makes one more show or hide request and compares what remains. The other tests destroy a
 * window in the middle of a transition while a further request waits behind it, because a
 * transition that can no longer finish must not block the queue. Each test ends by checking that
 * the controller has no commands left.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "tests/ui_framework/UiFixture.h"

namespace UiTests {
namespace WindowStackDestroyTestsLocal {

using Show = ShowInHierarchyStrategy;
using Hide = HideInHierarchyStrategy;

struct DestroyCase {
    const char* name;
    const char* destroyed;  // a window of the stack A, B, C
    bool freedFirst;        // a frame ends (the window is freed) before the next request
    std::function<void(UiWorld&)> then;
    // Names expected at the end, from root to leaf; active holds the flags for the same positions,
    // so both lists need the same length.
    std::vector<std::string> stack;
    std::vector<bool> active;
};

class DestroyedWindow : public ::testing::TestWithParam<DestroyCase> {};

// Requests after the destroy behave as if the window had been hidden.
TEST_P(DestroyedWindow, LeavesTheStackAndLaterRequestsWalkOnlyTheLiving) {
    const DestroyCase& c = GetParam();
    UiWorld f;
    f.Show<WindowA>(Show::ReleaseAllCut);
    f.Show<WindowB>(Show::OnTop);
    f.Show<WindowC>(Show::OnTop);
    f.Frames();
    ASSERT_EQ(f.StackNames(), (std::vector<std::string>{"A", "B", "C"}));
    UIEntity* doomed = nullptr;
    for (UIEntity* entity : f.Stack())
        if (entity->GetName() == c.destroyed) doomed = entity;
    ASSERT_NE(doomed, nullptr);

    Engine::Destroy(doomed->GetGameObject());
    // When this is skipped, the request comes in the same frame as the destroy, while the doomed
    // object has not been freed yet.
    if (c.freedFirst) f.Frames();
    c.then(f);
    f.Frames(2);

    EXPECT_EQ(f.StackNames(), c.stack);
    EXPECT_EQ(f.StackActive(), c.active);
    EXPECT_FALSE(f.controller->HasScheduledCommands());
}

// Releasing and hiding differ in what stays listed: with B destroyed, ReleaseAll leaves D alone,
// while HideAll keeps A and C in the stack but inactive, hence false, false, true.
// LeafThenHideItself asks for a window that is already gone, which must change nothing and leave
// no command behind.
INSTANTIATE_TEST_SUITE_P(
    Stack, DestroyedWindow,
    ::testing::Values(
        DestroyCase{"LeafThenShowOnTop", "C", true, [](UiWorld& f) { f.Show<WindowD>(Show::OnTop); },
                    {"A", "B", "D"}, {true, true, true}},
        DestroyCase{"MiddleThenReleaseAll", "B", true, [](UiWorld& f) { f.Show<WindowD>(Show::ReleaseAll); },
                    {"D"}, {true}},
        DestroyCase{"MiddleThenHideAll", "B", true, [](UiWorld& f) { f.Show<WindowD>(Show::HideAll); },
                    {"A", "C", "D"}, {false, false, true}},
        DestroyCase{"RootThenHideTheLeaf", "A", true, [](UiWorld& f) { f.Hide<WindowC>(Hide::Default); },
                    {"B"}, {true}},
        DestroyCase{"LeafThenHideWhatIsUnderIt", "C", true, [](UiWorld& f) { f.Hide<WindowB>(Hide::Default); },
                    {"A"}, {true}},
        DestroyCase{"LeafThenHideItself", "C", true, [](UiWorld& f) { f.Hide<WindowC>(Hide::Default); },
                    {"A", "B"}, {true, true}},
        DestroyCase{"MiddleBeforeItIsFreed", "B", false, [](UiWorld& f) { f.Show<WindowD>(Show::ReleaseAll); },
                    {"D"}, {true}},
        DestroyCase{"LeafBeforeItIsFreedThenActivateAllPrevious", "C", false,
                    [](UiWorld& f) { f.Hide<WindowB>(Hide::ActivateAllPrevious); }, {"A"}, {true}}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowStackDestroy : public UiFixture {};

TEST_F(WindowStackDestroy, AWindowDestroyedDuringItsHideTransitionDoesNotHoldTheQueue) {
    Show<WindowA>(Show::ReleaseAllCut);
    Show<PanelQ>(Show::OnTop);
    Frames();
    auto* hide = Stack().GetLeaf()->GetTransform()->Find("Hide")->GetGameObject()->GetComponent<RecordingTransition>();
    // Both requests are queued together; the hide holds in its transition, so the show of C has to
    // wait behind it.
    Hide<PanelQ>(Hide::Default);
    Show<WindowC>(Show::OnTop);
    Frames();
    ASSERT_TRUE(hide->IsHolding());

    Engine::Destroy(Stack().GetLeaf()->GetGameObject());
    Frames(3);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(controller->HasScheduledCommands());
}

TEST_F(WindowStackDestroy, AWindowDestroyedDuringItsShowTransitionDoesNotHoldTheQueue) {
    Show<WindowA>(Show::ReleaseAllCut);
    Show<FadingWindow>(Show::OnTop);
    // C queues behind F's fade, which is why the stack is still A, F two frames later.
    Show<WindowC>(Show::OnTop);
    Frames(2);
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"A", "F"}));
    ASSERT_FALSE(Stack().GetLeaf()->IsFullyVisible()) << "still fading in";

    Engine::Destroy(Stack().GetLeaf()->GetGameObject());
    Frames(3);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(controller->HasScheduledCommands());
}

TEST_F(WindowStackDestroy, AWindowBroughtBackAndDestroyedDuringItsShowDoesNotHoldTheQueue) {
    Show<WindowA>(Show::ReleaseAllCut);
    Show<FadingWindow>(Show::OnTop);
    Frames(20);
    Show<WindowC>(Show::HideAll);  // F fades out first
    Frames(20);
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"A", "F", "C"}));
    Hide<WindowC>(Hide::Default);  // F fades in again
    // D waits behind the hide of C and the fade that brings F back. Destroying F must let it
    // through, leaving A, D.
    Show<WindowD>(Show::OnTop);
    Frames(2);
    ASSERT_FALSE(Stack().TryGetWithDepth(1)->IsFullyVisible()) << "F still fading in";

    Engine::Destroy(Stack().TryGetWithDepth(1)->GetGameObject());
    Frames(3);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "D"}));
    EXPECT_FALSE(controller->HasScheduledCommands());
}

}  // namespace WindowStackDestroyTestsLocal
}  // namespace UiTests
