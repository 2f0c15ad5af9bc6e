/*
 * Checks where rectangles end up for given anchors, pivots, size deltas and anchored positions. A
 * table of layouts runs through one parameterised test; separate tests change one input, such as
 * an offset, the local position, the parent's size or the parent itself, and check what follows
 * from it. The last one puts a canvas over the screen and looks at scale. Values are compared
 * exactly, since the numbers chosen need no rounding in binary floating point.
 */
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"

namespace RectTransformTestsLocal {

// A 200 x 100 parent rectangle centred on its pivot, at the world origin.
class RectLayout : public ::testing::Test {
protected:
    RectLayout() {
        Engine::Screen::Reset();
        parentObject = Engine::GameObject::Create("Parent");
        parent = parentObject->AddComponent<Engine::RectTransform>();
        parent->SetSizeDelta(glm::vec2(200.0f, 100.0f));
    }
    ~RectLayout() override { Engine::Screen::Reset(); }

    Engine::RectTransform* Child(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                                 glm::vec2 anchored) {
        auto* rect = Engine::GameObject::Create("Child", &parentObject->GetTransform())
                         ->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(anchored);
        return rect;
    }

    Tests::TestHost host;
    Engine::GameObject* parentObject = nullptr;
    Engine::RectTransform* parent = nullptr;
};

struct LayoutCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failures, not
    // the raw bytes.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    glm::vec2 size;
    glm::vec2 localPosition;  // of the pivot, in the parent's space
    glm::vec2 lowerLeft;      // world
};

class RectLayouts : public RectLayout, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayouts, PlaceTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    Engine::RectTransform* rect = Child(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    EXPECT_EQ(rect->GetSize(), c.size);
    EXPECT_EQ(glm::vec2(rect->GetTransform()->GetLocalPosition()), c.localPosition);
    // Corner order is lower left, upper left, upper right, lower right; the last two checks pin
    // down 1 and 3.
    const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), c.lowerLeft);
    EXPECT_EQ(glm::vec2(corners[2]), c.lowerLeft + c.size);
    EXPECT_EQ(corners[1].x, corners[0].x);
    EXPECT_EQ(corners[3].y, corners[0].y);
}

// The parent spans (-100, -50) to (100, 50). Size is the anchor span plus the size delta: with
// margins, 200 - 20 = 180 and 100 - 10 = 90. The pivot goes to the anchor point plus the anchored
// position: LowerLeftCorner gets -100 + 5 = -95 and -50 + 5 = -45. TopBar has its pivot on its
// upper edge at y 50, so 20 of height reach down to 30.
const LayoutCase kLayouts[] = {
    {"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {10, 5}, {40, 20}, {10, 5}, {-10, -5}},
    {"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {0, 0}, {-100, -50}},
    {"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {180, 90}, {0, 0}, {-90, -45}},
    {"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {30, 30}, {5, 5}, {30, 30}, {-95, -45}, {-95, -45}},
    {"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 20}, {0, 0}, {200, 20}, {0, 50}, {-100, 30}},
};

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rect, RectLayouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(RectLayout, OffsetsAreTheCornersRelativeToTheAnchors) {
    Engine::RectTransform* rect = Child({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect->SetOffsetMin(glm::vec2(10.0f, 4.0f));
    rect->SetOffsetMax(glm::vec2(-30.0f, -6.0f));
    EXPECT_EQ(rect->GetOffsetMin(), glm::vec2(10.0f, 4.0f));
    EXPECT_EQ(rect->GetOffsetMax(), glm::vec2(-30.0f, -6.0f));
    // 200 - 10 - 30 and 100 - 4 - 6. The centre moves by half the sum of the offsets: (10 - 30) /
    // 2 = -10 and (4 - 6) / 2 = -1.
    EXPECT_EQ(rect->GetSize(), glm::vec2(160.0f, 90.0f));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(-10.0f, -1.0f));
    EXPECT_EQ(glm::vec2(rect->GetWorldCorners()[0]), glm::vec2(-90.0f, -46.0f));
}

TEST_F(RectLayout, MovingTheTransformMovesTheAnchoredPosition) {
    Engine::RectTransform* rect = Child({0, 0}, {0, 0}, {0.5f, 0.5f}, {10, 10}, {20, 20});
    rect->GetTransform()->SetLocalPosition(glm::vec3(-50.0f, -20.0f, 3.0f));
    // Measured from the anchor at (-100, -50): -50 + 100 = 50 and -20 + 50 = 30.
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(50.0f, 30.0f));
    EXPECT_EQ(rect->GetTransform()->GetLocalPosition().z, 3.0f);
}

TEST_F(RectLayout, AResizedParentCarriesItsChildrenAlong) {
    Engine::RectTransform* rect = Child({1, 1}, {1, 1}, {0.5f, 0.5f}, {10, 10}, {-5, -5});
    EXPECT_EQ(glm::vec2(rect->GetTransform()->GetLocalPosition()), glm::vec2(95.0f, 45.0f));
    parent->SetSizeDelta(glm::vec2(400.0f, 300.0f));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(-5.0f, -5.0f));
    // The parent's corner is now at (200, 150); the child's centre stays 5 inside it, and half of
    // 10 reaches back to the corner.
    EXPECT_EQ(glm::vec2(rect->GetWorldCorners()[2]), glm::vec2(200.0f, 150.0f));
}

TEST_F(RectLayout, ReparentingKeepsTheWorldPlace) {
    Engine::RectTransform* rect = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {30, 0});
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    auto* otherRect = other->AddComponent<Engine::RectTransform>();
    other->GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    const glm::vec3 before = rect->GetWorldCorners()[0];
    rect->GetTransform()->SetParent(&other->GetTransform(), true);
    EXPECT_EQ(rect->GetWorldCorners()[0], before);
    // The centre is at world x 30 and the new parent at 10, which leaves 20.
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(20.0f, 0.0f));
    EXPECT_EQ(rect->GetParentRectTransform(), otherRect);
}

TEST_F(RectLayout, AnOverlayRootCanvasCoversTheScreenInPixels) {
    Engine::Screen::SetResolution(1080, 1920);
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetScaleFactor(2.0f);
    // The canvas measures in its own units, 1080 / 2 by 1920 / 2, while its world corners are in
    // pixels.
    EXPECT_EQ(canvasRect->GetSize(), glm::vec2(540.0f, 960.0f));
    const auto corners = canvasRect->GetWorldCorners();
    EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(0.0f));
    EXPECT_EQ(glm::vec2(corners[2]), glm::vec2(1080.0f, 1920.0f));

    Engine::GameObject* inner = Engine::GameObject::Create("Inner", &canvasObject->GetTransform());
    auto* innerRect = inner->AddComponent<Engine::RectTransform>();
    auto* nested = inner->AddComponent<Engine::Canvas>();
    innerRect->SetAnchorMin(glm::vec2(0.0f));
    innerRect->SetAnchorMax(glm::vec2(1.0f));
    innerRect->SetSizeDelta(glm::vec2(0.0f));
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->GetRootCanvas(), canvas);
    // The nested canvas takes the root's factor and does not multiply it; its size comes from its
    // anchors, stretched over the root.
    EXPECT_EQ(nested->GetScaleFactor(), 2.0f);
    EXPECT_EQ(innerRect->GetSize(), glm::vec2(540.0f, 960.0f));
    EXPECT_EQ(glm::vec2(innerRect->GetWorldCorners()[2]), glm::vec2(1080.0f, 1920.0f));
}

}  // namespace RectTransformTestsLocal
