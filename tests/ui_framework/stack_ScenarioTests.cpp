/*
 * Runs show, hide, disable and enable requests against a window stack and compares the end state
 * with a table. Each row's act drives a fresh UiWorld, and one test body then checks names, active
 * flags, visibility, sorting orders and the journal of events. Requests only queue work, so an act
 * has to step frames before its result can be seen. Where an act calls Mark(), only later events
 * are compared. A second suite covers instance reuse and canvas sorting.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui_framework/UiFixture.h"

namespace UiTests {
namespace ScenarioTestsLocal {

using Show = ShowInHierarchyStrategy;
using Hide = HideInHierarchyStrategy;

// The lists run from the root at index 0 to the leaf. Active and visible are separate: a disabled
// window is inactive but still counts as visible, and a silently activated one is the reverse.
struct StackCase {
    const char* name;
    friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(UiWorld&)> act;
    std::vector<std::string> stack;
    std::vector<bool> active;
    std::vector<bool> visible;
    // Five per position, counted from one: index 0 gets 5, index 2 gets 15. An empty list skips
    // this check.
    std::vector<int> orders;
    // Journal after the act's Mark().
    std::vector<std::string> journal;
};

class StackScenarios : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackScenarios, EndState) {
    UiWorld f;
    const StackCase& c = GetParam();
    c.act(f);
    EXPECT_EQ(f.StackNames(), c.stack);
    EXPECT_EQ(f.StackActive(), c.active);
    EXPECT_EQ(f.StackVisible(), c.visible);
    if (!c.orders.empty()) {
        EXPECT_EQ(f.StackOrders(), c.orders);
    }
    EXPECT_EQ(Journal(), c.journal);
    // A command left waiting would mean that the act stopped before its end state.
    EXPECT_FALSE(f.controller->HasScheduledCommands());
}

// Only queues the two shows; the caller must step frames.
void ShowAB(UiWorld& f) {
    f.Show<WindowA>(Show::ReleaseAllCut);
    f.Show<WindowB>(Show::OnTop);
}

// Steps frames itself, so the stack is settled when the caller marks the journal.
void ShowABC(UiWorld& f, const Show& third) {
    ShowAB(f);
    f.Show<WindowC>(third);
    f.Frames();
}

// Released comes before HidingCompleted, so listeners to the latter hear of a window that has
// already gone back. This list and kShowD must stay above kCases, because globals in one source
// file are initialised in the order they are defined.
const std::vector<std::string> kReleaseC = {"HidingStarted C", "C.hide", "Released C", "HidingCompleted C"};

// The first list is taken by value, so the shared constants are not changed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kShowD = {"ShowingStarted D", "D.show", "ShowingCompleted D"};

// The first five rows show that on an empty stack the strategy makes no difference: there is
// nothing to hide or release.
const StackCase kCases[] = {
    {"FirstShowOnTop", [](UiWorld& f) { f.Show<WindowA>(Show::OnTop); f.Frames(); },
     {"A"}, {true}, {true}, {5}, {"ShowingStarted A", "ShowingCompleted A"}},
    {"FirstShowHideAll", [](UiWorld& f) { f.Show<WindowA>(Show::HideAll); f.Frames(); },
     {"A"}, {true}, {true}, {5}, {"ShowingStarted A", "ShowingCompleted A"}},
    {"FirstShowHideAllCut", [](UiWorld& f) { f.Show<WindowA>(Show::HideAllCut); f.Frames(); },
     {"A"}, {true}, {true}, {5}, {"ShowingStarted A", "ShowingCompleted A"}},
    {"FirstShowReleaseAll", [](UiWorld& f) { f.Show<WindowA>(Show::ReleaseAll); f.Frames(); },
     {"A"}, {true}, {true}, {5}, {"ShowingStarted A", "ShowingCompleted A"}},
    {"FirstShowReleaseAllCut", [](UiWorld& f) { f.Show<WindowA>(Show::ReleaseAllCut); f.Frames(); },
     {"A"}, {true}, {true}, {5}, {"ShowingStarted A", "ShowingCompleted A"}},
    {"OnTopStacksAt5And10",
     [](UiWorld& f) {
         // A is served before the mark, so the journal holds B's events alone.
         f.Show<WindowA>(Show::ReleaseAllCut);
         f.Frames();
         f.Mark();
         f.Show<WindowB>(Show::OnTop);
         f.Frames();
     },
     {"A", "B"}, {true, true}, {true, true}, {5, 10}, {"ShowingStarted B", "B.show", "ShowingCompleted B"}},
    {"FourOnTop",
     [](UiWorld& f) {
         ShowAB(f);
         f.Show<WindowC>(Show::OnTop);
         f.Show<WindowD>(Show::OnTop);
         f.Frames();
         // Marked after the last frame, so the journal must be empty and only the end state
         // counts.
         f.Mark();
     },
     {"A", "B", "C", "D"}, {true, true, true, true}, {true, true, true, true}, {5, 10, 15, 20}, {}},
    {"HideAllLeavesOnlyDActive",
     [](UiWorld& f) {
         // C's own show has already hidden A and B, yet D's show announces their hiding again.
         // Hiding goes from the top down, and only the leaf C plays its transition.
         ShowABC(f, Show::HideAll);
         f.Mark();
         f.Show<WindowD>(Show::HideAll);
         f.Frames();
     },
     {"A", "B", "C", "D"}, {false, false, false, true}, {false, false, false, true}, {5, 10, 15, 20},
     Join({"HidingStarted C", "C.hide", "HidingCompleted C", "HidingStarted B", "HidingCompleted B",
           "HidingStarted A", "HidingCompleted A"},
          kShowD)},
    {"HideAllCutPlaysNoHideTransition",
     [](UiWorld& f) {
         // The same announcements as with HideAll, but without C.hide: a cut drops the transition,
         // not the events.
         ShowABC(f, Show::HideAllCut);
         f.Mark();
         f.Show<WindowD>(Show::HideAllCut);
         f.Frames();
     },
     {"A", "B", "C", "D"}, {false, false, false, true}, {false, false, false, true}, {5, 10, 15, 20},
     Join({"HidingStarted C", "HidingCompleted C", "HidingStarted B", "HidingCompleted B", "HidingStarted A",
           "HidingCompleted A"},
          kShowD)},
    {"ReleaseAllLeavesDAlone",
     [](UiWorld& f) {
         // C's show has already released A and B, so D finds only C to release and becomes the new
         // root with order 5.
         ShowABC(f, Show::ReleaseAll);
         f.Mark();
         f.Show<WindowD>(Show::ReleaseAll);
         f.Frames();
     },
     {"D"}, {true}, {true}, {5}, Join(kReleaseC, kShowD)},
    {"ReleaseAllCutLeavesDAlone",
     [](UiWorld& f) {
         ShowABC(f, Show::ReleaseAllCut);
         f.Mark();
         f.Show<WindowD>(Show::ReleaseAllCut);
         f.Frames();
     },
     {"D"}, {true}, {true}, {5}, Join({"HidingStarted C", "Released C", "HidingCompleted C"}, kShowD)},
    {"ReleaseAllExceptRootCutKeepsTheRoot",
     [](UiWorld& f) {
         // B is released from between the two, so C moves into second place and gets 10 instead of
         // 15.
         ShowABC(f, Show::ReleaseAllExceptRootCut);
         f.Mark();
     },
     {"A", "C"}, {true, true}, {true, true}, {5, 10}, {}},
    {"HideWithDefaultBringsBackTheHiddenOneBelow",
     [](UiWorld& f) {
         // Only the window directly below comes back, with its show transition; A stays hidden.
         ShowABC(f, Show::HideAllCut);
         f.Mark();
         f.Hide<WindowC>(Hide::Default);
         f.Frames();
     },
     {"A", "B"}, {false, true}, {false, true}, {5, 10},
     Join(kReleaseC, {"ShowingStarted B", "B.show", "ShowingCompleted B"})},
    {"HideWithDefaultCutBringsItBackWithoutTransition",
     [](UiWorld& f) {
         // The cut applies to the window that returns: C still plays its own hide, while B is
         // announced without B.show.
         ShowABC(f, Show::HideAllCut);
         f.Mark();
         f.Hide<WindowC>(Hide::DefaultCut);
         f.Frames();
     },
     {"A", "B"}, {false, true}, {false, true}, {5, 10}, Join(kReleaseC, {"ShowingStarted B", "ShowingCompleted B"})},
    {"ActivateAllPreviousActivatesSilently",
     [](UiWorld& f) {
         // Both windows become active without any announcement and do not count as visible. Only
         // B, the new leaf, plays its show transition.
         ShowABC(f, Show::HideAllCut);
         f.Mark();
         f.Hide<WindowC>(Hide::ActivateAllPrevious);
         f.Frames();
     },
     {"A", "B"}, {true, true}, {false, false}, {5, 10}, Join(kReleaseC, {"B.show"})},
    {"ActivateAllPreviousCutPlaysNothing",
     [](UiWorld& f) {
         ShowABC(f, Show::HideAllCut);
         f.Mark();
         // As above but without B.show, so the journal ends with C's release.
         f.Hide<WindowC>(Hide::ActivateAllPreviousCut);
         f.Frames();
     },
     {"A", "B"}, {true, true}, {false, false}, {5, 10}, kReleaseC},
    {"HideThenShowInOneFrameServesInOrder",
     [](UiWorld& f) {
         ShowAB(f);
         f.Frames();
         f.Mark();
         // Both requests are made before a frame is stepped. B is fully released before C starts,
         // so C takes B's place and order 10.
         f.Hide<WindowB>(Hide::Default);
         f.Show<WindowC>(Show::OnTop);
         f.Frames();
     },
     {"A", "C"}, {true, true}, {true, true}, {5, 10},
     {"HidingStarted B", "B.hide", "Released B", "HidingCompleted B", "ShowingStarted C", "C.show",
      "ShowingCompleted C"}},
    {"HidingAMiddleWindowReleasesEverythingAbove",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.Mark();
         // Releasing goes from the top, so C leaves first. B was not the leaf when the hide was
         // requested and goes without its transition.
         f.Hide<WindowB>(Hide::Default);
         f.Frames();
     },
     {"A"}, {true}, {true}, {5}, Join(kReleaseC, {"HidingStarted B", "Released B", "HidingCompleted B"})},
    {"HidingTwiceReleasesOnce",
     [](UiWorld& f) {
         ShowAB(f);
         f.Frames();
         f.Mark();
         f.Hide<WindowB>(Hide::Default);
         // Requested while B is still on the stack, yet B's events must appear only once.
         f.Hide<WindowB>(Hide::Default);
         f.Frames();
     },
     {"A"}, {true}, {true}, {5}, {"HidingStarted B", "B.hide", "Released B", "HidingCompleted B"}},
    {"HidingAQueuedShowDoesNothing",
     [](UiWorld& f) {
         ShowAB(f);
         // B's show is still waiting at this point. A hide queued behind it would find B and
         // release it, but B stays, so the request is dropped when it is made.
         f.Hide<WindowB>(Hide::Default);
         f.Frames();
         f.Mark();
     },
     {"A", "B"}, {true, true}, {true, true}, {5, 10}, {}},
    {"HidingAGivenEntityReleasesTheWholeStack",
     [](UiWorld& f) {
         ShowAB(f);
         f.Frames();
         f.Mark();
         // Given an instance instead of a type, the hide empties the stack down to and including
         // the root. The leaf plays its transition even with a cut strategy.
         f.controller->HideEntity(f.Stack().GetLeaf(), *f.windows, Hide::DefaultCut);
         f.Frames();
     },
     {}, {}, {}, {},
     {"HidingStarted B", "B.hide", "Released B", "HidingCompleted B", "HidingStarted A", "Released A",
      "HidingCompleted A"}},
    {"DisableAllIsSilentAndKeepsTheRoot",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.Mark();
         // The number is the first depth affected, so the root at depth 0 stays active. Nothing is
         // announced and visibility is unchanged; only the leaf's hide transition plays.
         f.controller->DisableAllEntities(*f.windows, 1);
         f.Frames();
     },
     {"A", "B", "C"}, {true, false, false}, {true, true, true}, {5, 10, 15}, {"C.hide"}},
    {"DisableAllLeavesExcludedTypesActive",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.Mark();
         // B is within the affected depths but its type is excluded, so C alone is switched off.
         f.controller->DisableAllEntities(*f.windows, {UIEntityType::Of<WindowB>()}, 1);
         f.Frames();
     },
     {"A", "B", "C"}, {true, true, false}, {true, true, true}, {5, 10, 15}, {"C.hide"}},
    {"AnExcludedLeafPlaysItsHideButStaysActive",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.Mark();
         // Exclusion protects only the active flag: C still plays its hide. Starting at depth 0
         // takes the root in as well.
         f.controller->DisableAllEntities(*f.windows, {UIEntityType::Of<WindowC>()}, 0);
         f.Frames();
     },
     {"A", "B", "C"}, {false, false, true}, {true, true, true}, {5, 10, 15}, {"C.hide"}},
    {"EnableAllReplaysTheInactiveLeaf",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.controller->DisableAllEntities(*f.windows, 1);
         f.Frames();
         f.Mark();
         // B is switched on silently; only the leaf C replays its show.
         f.controller->EnableAllEntities(*f.windows);
         f.Frames();
     },
     {"A", "B", "C"}, {true, true, true}, {true, true, true}, {5, 10, 15}, {"C.show"}},
    // Each camera focus disables and re-enables the windows: the enable of a
    // later focus replays the leaf again.
    {"EveryEnableAllAfterADisableReplaysTheLeaf",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.Mark();
         // Each round adds one C.hide and one C.show. The frames between the calls let the disable
         // finish, so that the enable finds the leaf inactive.
         for (int focus = 0; focus < 3; ++focus) {
             f.controller->DisableAllEntities(*f.windows, 1);
             f.Frames();
             f.controller->EnableAllEntities(*f.windows);
             f.Frames();
         }
     },
     {"A", "B", "C"}, {true, true, true}, {true, true, true}, {5, 10, 15},
     {"C.hide", "C.show", "C.hide", "C.show", "C.hide", "C.show"}},
    {"TwoEnableAllsQueuedTogetherReplayTheLeafOnce",
     [](UiWorld& f) {
         ShowABC(f, Show::OnTop);
         f.controller->DisableAllEntities(*f.windows, 1);
         f.Frames();
         f.Mark();
         f.controller->EnableAllEntities(*f.windows);
         // By the time this second call is served, C is active again, so it has nothing to replay.
         // D's show waits behind it and proves that the queue moves on.
         f.controller->EnableAllEntities(*f.windows);
         f.Show<WindowD>(Show::OnTop);
         f.Frames();
     },
     {"A", "B", "C", "D"}, {true, true, true, true}, {true, true, true, true}, {5, 10, 15, 20},
     Join({"C.show"}, kShowD)},
};

INSTANTIATE_TEST_SUITE_P(Stack, StackScenarios, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

class StackInstances : public UiFixture {};

// Hiding keeps the first window on the stack and out of the pool, so the second show needs another
// instance. A lookup by type then returns the upper one.
TEST_F(StackInstances, HidingAllUnderTheSameTypeMakesASecondInstance) {
    Show<WindowA>(ShowInHierarchyStrategy::OnTop);
    Show<WindowA>(ShowInHierarchyStrategy::HideAll);
    Frames();
    ASSERT_EQ(Stack().GetDepth(), 2);
    EXPECT_NE(Stack().TryGetWithDepth(0), Stack().TryGetWithDepth(1));
    EXPECT_EQ(controller->GetEntity<WindowA>(*windows), Stack().TryGetWithDepth(1));
    EXPECT_EQ(pool->ActiveCount(typeid(WindowA)), 2u);
}

// The old window is released before the new show takes one, so the pool hands back the same
// instance.
TEST_F(StackInstances, ReleasingAllUnderTheSameTypeReusesTheInstance) {
    Show<WindowA>(ShowInHierarchyStrategy::OnTop);
    Frames();
    UIEntity* first = Stack().GetLeaf();
    Mark();
    Show<WindowA>(ShowInHierarchyStrategy::ReleaseAll);
    Frames();
    ASSERT_EQ(Stack().GetDepth(), 1);
    EXPECT_EQ(Stack().GetLeaf(), first);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"HidingStarted A", "Released A", "HidingCompleted A",
                                                   "ShowingStarted A", "ShowingCompleted A"}));
}

// A window's canvas sorts by its own order instead of inheriting one, which is what gives the 5,
// 10, 15 steps their effect.
TEST_F(StackInstances, SortingGoesToTheUILayerWithOwnSorting) {
    Show<WindowA>(ShowInHierarchyStrategy::OnTop);
    Frames();
    const Engine::Canvas* canvas = Stack().GetLeaf()->GetCanvas();
    EXPECT_TRUE(canvas->GetOverrideSorting());
    EXPECT_EQ(canvas->GetSortingLayerName(), "UI");
    EXPECT_EQ(Stack().GetLeaf()->GetTransform()->GetParent(), windowsHolder->GetTransform());
}

}  // namespace ScenarioTestsLocal
}  // namespace UiTests
