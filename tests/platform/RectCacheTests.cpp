/*
 * Checks that rectangle sizes and world corners kept from earlier reads are dropped whenever
 * something they depend on changes. A shared Layout builds a small canvas tree and reads it all
 * once, so that values are already kept when a test applies its change. One suite compares sizes
 * with figures worked out by hand, another compares kept corners with freshly computed ones, and
 * the remaining tests count what layout watchers are told. The screen is global state, so it is
 * reset around the tests; a TestHost must exist before a Layout is built.
 */
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace RectCacheTestsLocal {

// A root canvas on a 1080 x 1920 screen; under it a 200 x 100 parent and,
// stretched inside that with a 10 and 5 unit margin, the child (180 x 90),
// and the grandchild stretched over the child with no margin.
// Another 50 x 50 rectangle stands beside the parent.
struct Layout {
    Layout() {
        // An earlier test may have left another resolution, and the expected sizes start from 1080
        // x 1920.
        Engine::Screen::Reset();
        root = Engine::GameObject::Create("Root");
        rootRect = root->AddComponent<Engine::RectTransform>();
        canvas = root->AddComponent<Engine::Canvas>();
        parent = Rect("Parent", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
        child = Rect("Child", parent->GetGameObject(), {0, 0}, {1, 1}, {-20, -10});
        grandchild = Rect("Grandchild", child->GetGameObject(), {0, 0}, {1, 1}, {0, 0});
        other = Rect("Other", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50});
        // Without this read nothing would be kept yet, and a missed invalidation would go unseen.
        ReadAll();
    }
    // With both anchors at one point, sizeDelta is the size itself. With anchors spread from 0 to
    // 1 it is added to the parent's size: the child gets 200 - 20 = 180 by 100 - 10 = 90.
    static Engine::RectTransform* Rect(const char* name, Engine::GameObject* above, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax, glm::vec2 sizeDelta) {
        auto* rect = Engine::GameObject::Create(name, &above->GetTransform())->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta(sizeDelta);
        return rect;
    }
    // The corners are read only for the side effect of filling what the rectangles keep.
    void ReadAll() const {
        for (const Engine::RectTransform* rect : {rootRect, parent, child, grandchild, other}) (void)rect->GetWorldCorners();
    }
    // Ties the parent to the root's size, so that screen and canvas changes reach the child. The
    // size delta of 200 x 100 stays and is now added: 1080 + 200 = 1280 wide. Reading again makes
    // the later change meet kept values.
    void StretchParent() const {
        parent->SetAnchorMin({0, 0});
        parent->SetAnchorMax({1, 1});
        ReadAll();
    }

    Engine::GameObject* root;
    Engine::RectTransform* rootRect;
    Engine::Canvas* canvas;
    Engine::RectTransform* parent;
    Engine::RectTransform* child;
    Engine::RectTransform* grandchild;
    Engine::RectTransform* other;
};

struct RectChange {
    const char* name;
    // Googletest prints a failing parameter through this, giving the case's name.
    friend void PrintTo(const RectChange& c, std::ostream* os) { *os << c.name; }
    std::function<void(Layout&)> change;
    // Expected for the grandchild as well, since it fills the child without a margin.
    glm::vec2 childSize;
};

class RectCacheTest : public ::testing::TestWithParam<RectChange> {
protected:
    // Some cases change the resolution, which would outlast the test. This body runs before the
    // host member is destroyed.
    ~RectCacheTest() override { Engine::Screen::Reset(); }
    Tests::TestHost host;
};

// Sizes read before the change are not kept past it.
TEST_P(RectCacheTest, ChildSizeFollowsTheChange) {
    Layout layout;
    // Confirms the starting size, so that a later mismatch points at the change and not at the
    // setup.
    ASSERT_EQ(layout.child->GetSize(), glm::vec2(180, 90));
    GetParam().change(layout);
    EXPECT_EQ(layout.child->GetSize(), GetParam().childSize);
    EXPECT_EQ(layout.child->GetRect().Size(), GetParam().childSize);
    const auto corners = layout.child->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their x difference is the width in world units, that is,
    // the layout width times the canvas scale.
    EXPECT_NEAR(corners[2].x - corners[0].x, GetParam().childSize.x * layout.canvas->GetScaleFactor(), 1e-3f);
    // Two rectangles below the change, where a change reaches only by its children's children.
    EXPECT_EQ(layout.grandchild->GetSize(), GetParam().childSize);
    const auto below = layout.grandchild->GetWorldCorners();
    EXPECT_NEAR(below[2].x - below[0].x, GetParam().childSize.x * layout.canvas->GetScaleFactor(), 1e-3f);
}

// Each size follows from the chain above the child. ParentSizeDelta gives 400 - 20 = 380;
// ParentOffsets raises the top by 30, giving 100 + 30 - 10 = 120; MovedUnderAnother fits the child
// into 50 x 50, giving 30 x 40. With the parent's rectangle destroyed there is nothing to stretch
// over, and the bare delta of -20 x -10 remains.
INSTANTIATE_TEST_SUITE_P(
    Changes, RectCacheTest,
    ::testing::Values(
        RectChange{"ParentSizeDelta", [](Layout& l) { l.parent->SetSizeDelta({400, 100}); }, {380, 90}},
        RectChange{"ParentOffsets", [](Layout& l) { l.parent->SetOffsetMax(l.parent->GetOffsetMax() + glm::vec2(0, 30)); },
                   {180, 120}},
        RectChange{"ParentStretched", [](Layout& l) { l.StretchParent(); }, {1260, 2010}},
        RectChange{"ScreenResized",
                   [](Layout& l) {
                       // Stretched first, as a parent of fixed size would not notice the screen:
                       // 500 + 200 - 20 = 680 and 800 + 100 - 10 = 890.
                       l.StretchParent();
                       Engine::Screen::SetResolution(500, 800);
                   },
                   {680, 890}},
        RectChange{"CanvasScaled",
                   [](Layout& l) {
                       l.StretchParent();
                       // Doubling the scale halves the root in layout units to 540 x 960, so the
                       // child becomes 540 + 200 - 20 = 720 by 960 + 100 - 10 = 1050.
                       l.canvas->SetScaleFactor(2.0f);
                   },
                   {720, 1050}},
        RectChange{"MovedUnderAnother",
                   [](Layout& l) { l.child->GetTransform()->SetParent(l.other->GetTransform(), false); }, {30, 40}},
        RectChange{"ParentRectDestroyed", [](Layout& l) { Engine::Destroy(l.parent); }, {-20, -10}},
        RectChange{"RootCanvasDestroyed",
                   [](Layout& l) {
                       // Without its canvas the root no longer follows the screen and measures 100
                       // x 100, so the child gets 100 + 200 - 20 = 280 by 100 + 100 - 10 = 190.
                       l.StretchParent();
                       Engine::Destroy(l.canvas);
                   },
                   {280, 190}},
        RectChange{"CanvasAddedOnTheParentIsNotRoot",
                   [](Layout& l) { l.parent->GetGameObject()->AddComponent<Engine::Canvas>(); }, {180, 90}}),
    [](const ::testing::TestParamInfo<RectChange>& info) { return std::string(info.param.name); });

// Moving a rectangle keeps every size: only layout inputs drop the cache.
TEST(RectCacheMovesTest, MovesAndPivotsKeepSizesButPlaceTheRectangle) {
    Tests::TestHost host;
    Layout layout;
    layout.parent->SetAnchoredPosition({30, -40});
    // Moves the transform behind the anchored position's back; the two must add up to (30 + 1, -40
    // + 2) = (31, -38).
    layout.parent->GetTransform()->Translate({1, 2, 0});
    layout.child->SetPivot({0, 0});
    EXPECT_EQ(layout.child->GetSize(), glm::vec2(180, 90));
    // The rectangle is measured from the pivot, so a pivot at the lower left puts its left edge at
    // 0.
    EXPECT_EQ(layout.child->GetRect().x, 0.0f) << "the pivot still places the rectangle";
    EXPECT_EQ(layout.parent->GetAnchoredPosition(), glm::vec2(31, -38)) << "a direct move reads back";
    const auto corners = layout.child->GetWorldCorners();
    EXPECT_NEAR(corners[0].x - layout.parent->GetWorldCorners()[0].x, 0.0f, 1e-3f)
        << "with pivot and anchors at the lower left, the corners meet";
    // The width survives the pivot change; the 20 units of margin now all lie on the right.
    EXPECT_NEAR(corners[2].x - corners[0].x, 180.0f, 1e-3f);
}

// Counts the layout changes a rectangle's watcher hears.
struct LayoutCount final : Engine::RectLayoutWatcher {
    void OnRectLayoutChanged(Engine::RectTransform&) override { ++changes; }
    int changes = 0;
};

// An offset set to what it holds changes no size, so nothing below it lays
// out again (a window made full-screen again walks its whole tree otherwise);
// a new offset does.
TEST(RectCacheOffsetsTest, OnlyANewOffsetLaysTheSubtreeOutAgain) {
    Tests::TestHost host;
    Layout layout;
    LayoutCount grandchild;
    // The watcher sits one level below the rectangle being changed, so it hears only what is
    // passed down.
    layout.grandchild->AddLayoutWatcher(grandchild);
    // Writing back the value just read must be recognised as no change.
    layout.child->SetOffsetMin(layout.child->GetOffsetMin());
    layout.child->SetOffsetMax(layout.child->GetOffsetMax());
    EXPECT_EQ(grandchild.changes, 0);
    EXPECT_EQ(layout.grandchild->GetSize(), glm::vec2(180, 90));
    // Moving the left edge in by 10 narrows the child from 180 to 170; lowering the top by 10
    // below takes the height from 90 to 80.
    layout.child->SetOffsetMin(layout.child->GetOffsetMin() + glm::vec2(10, 0));
    EXPECT_EQ(grandchild.changes, 1);
    layout.child->SetOffsetMax(layout.child->GetOffsetMax() + glm::vec2(0, -10));
    EXPECT_EQ(grandchild.changes, 2);
    EXPECT_EQ(layout.grandchild->GetSize(), glm::vec2(170, 80));
    // Detached while both the watcher and the rectangle still exist.
    layout.grandchild->RemoveLayoutWatcher(grandchild);
}

// The world corners kept from an earlier read equal those of a layout that was
// never read before the change: whatever moves a rectangle up the chain, the
// kept corners go.
struct CornersChange {
    const char* name;
    friend void PrintTo(const CornersChange& c, std::ostream* os) { *os << c.name; }
    std::function<void(Layout&)> change;
};

class KeptCornersTest : public ::testing::TestWithParam<CornersChange> {
protected:
    ~KeptCornersTest() override { Engine::Screen::Reset(); }
    Tests::TestHost host;
};

// Compares three ways of reading corners after a change with a computation that starts from
// nothing kept. No expected numbers are needed, so a new case is just a change.
TEST_P(KeptCornersTest, KeptCornersEqualFreshOnes) {
    Layout layout;
    // Fills the corners kept for a pass as well as those Layout has already read; the change then
    // comes in the middle of that pass.
    Engine::RectTransform::BeginPass();
    (void)layout.child->GetWorldCornersInPass();
    (void)layout.grandchild->GetWorldCornersInPass();
    (void)layout.other->GetWorldCornersInPass();
    GetParam().change(layout);
    // The child, its child and the rectangle beside the parent.
    for (const Engine::RectTransform* rect : {layout.child, layout.grandchild, layout.other}) {
        SCOPED_TRACE(rect->GetGameObject()->GetName());
        // A new pass starts after the change, and it must not hand out corners from the previous
        // one.
        Engine::RectTransform::BeginPass();
        const auto inPass = rect->GetWorldCornersInPass();
        const glm::vec4 bounds = rect->GetWorldCornersBoundsInPass();
        // All three reads have to come before LayoutChanged, which discards the very values under
        // test.
        const auto kept = rect->GetWorldCorners();
        // Worked out again from nothing kept.
        Engine::RectTransform::LayoutChanged();
        const auto fresh = rect->GetWorldCorners();
        for (size_t i = 0; i < fresh.size(); ++i)
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(inPass[i][axis], fresh[i][axis], 1e-3f) << "corner " << i << " in a pass";
                EXPECT_NEAR(kept[i][axis], fresh[i][axis], 1e-3f) << "corner " << i;
            }
        // The bounds hold the lowest x and y, then the highest x and y. They are taken over all
        // four corners because under a rotated root corners 0 and 2 need not be the extremes.
        glm::vec2 low(fresh[0]), high(fresh[0]);
        for (const glm::vec3& corner : fresh) {
            low = glm::min(low, glm::vec2(corner));
            high = glm::max(high, glm::vec2(corner));
        }
        EXPECT_NEAR(bounds.x, low.x, 1e-3f);
        EXPECT_NEAR(bounds.y, low.y, 1e-3f);
        EXPECT_NEAR(bounds.z, high.x, 1e-3f);
        EXPECT_NEAR(bounds.w, high.y, 1e-3f);
    }
}

// The changes cover moves of a transform, layout inputs of the rectangle itself or one above it, a
// new parent, and the screen and canvas. Some leave certain rectangles where they were, and those
// must still match their fresh corners.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptCornersTest,
    ::testing::Values(
        CornersChange{"ParentMoved", [](Layout& l) { l.parent->GetTransform()->Translate({7, -3, 0}); }},
        CornersChange{"RootRotated", [](Layout& l) { l.root->GetTransform().Rotate({0, 0, 30}); }},
        CornersChange{"ParentAnchoredElsewhere", [](Layout& l) { l.parent->SetAnchoredPosition({40, 25}); }},
        CornersChange{"ParentPivoted", [](Layout& l) { l.parent->SetPivot({0, 1}); }},
        CornersChange{"ParentResized", [](Layout& l) { l.parent->SetSizeDelta({300, 60}); }},
        CornersChange{"ChildPivoted", [](Layout& l) { l.child->SetPivot({1, 0}); }},
        CornersChange{"ChildResized", [](Layout& l) { l.child->SetSizeDelta({-60, 20}); }},
        CornersChange{"ChildAnchored", [](Layout& l) { l.child->SetAnchorMin({0.5f, 0.25f}); }},
        CornersChange{"OtherResized", [](Layout& l) { l.other->SetSizeDelta({70, 10}); }},
        CornersChange{"ChildMovedDirectly", [](Layout& l) { l.child->GetTransform()->SetLocalPosition({3, 4, 0}); }},
        CornersChange{"ScreenResized", [](Layout&) { Engine::Screen::SetResolution(640, 480); }},
        CornersChange{"CanvasScaled", [](Layout& l) { l.canvas->SetScaleFactor(1.5f); }},
        CornersChange{"CanvasInTheWorld",
                      [](Layout& l) { l.canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera); }},
        CornersChange{"MovedUnderAnother",
                      [](Layout& l) { l.child->GetTransform()->SetParent(l.other->GetTransform(), false); }}),
    [](const ::testing::TestParamInfo<CornersChange>& info) { return std::string(info.param.name); });

// A layout watcher hears of its rectangle's own layout changes and those of the
// rectangles above it, not of the others', and forgets a rectangle that is gone.
TEST(RectLayoutWatcherTest, HearsItsChainAndForgetsADestroyedRectangle) {
    struct Counter : Engine::RectLayoutWatcher {
        int told = 0;
        void OnRectLayoutChanged(Engine::RectTransform&) override { ++told; }
    };
    Tests::TestHost host;
    Layout layout;
    Counter counter;
    layout.grandchild->AddLayoutWatcher(counter);
    EXPECT_EQ(counter.WatchedRect(), layout.grandchild);
    // The change is made two levels above the watched rectangle.
    layout.parent->SetSizeDelta({300, 100});
    EXPECT_EQ(counter.told, 1);
    layout.grandchild->SetPivot({0, 0});
    EXPECT_EQ(counter.told, 2);
    // A sibling of the parent is not in the watched chain, so the count stays at 2.
    layout.other->SetSizeDelta({10, 10});
    layout.parent->GetTransform()->Translate({5, 0, 0});  // a move, not a layout change
    EXPECT_EQ(counter.told, 2);
    layout.child->AddLayoutWatcher(counter);  // moves the watcher
    // The grandchild is no longer watched, so even its own change goes unheard.
    layout.grandchild->SetPivot({1, 1});
    EXPECT_EQ(counter.told, 2);
    // Destroys the object that holds the watched rectangle; the frame stepped next lets the
    // destruction complete before the watcher is asked.
    Engine::Destroy(layout.child->GetGameObject());
    host.StepFrames(1);
    EXPECT_EQ(counter.WatchedRect(), nullptr);
    // There is no fixture here to reset the screen.
    Engine::Screen::Reset();
}

}  // namespace RectCacheTestsLocal
