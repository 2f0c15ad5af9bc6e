/*
 * Checks that layout groups size and place their children, and that a rebuild request lands on the
 * right object. Tests hang rectangles under the fixture's canvas, give them groups, fitters and
 * layout elements, let a rebuild run and compare the result with sums worked out by hand. The
 * rebuild comes either from stepping the host one frame or at once from
 * ForceRebuildLayoutImmediate.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/TestHost.h"

namespace LayoutGroupsTestsLocal {

class LayoutGroups : public ::testing::Test {
protected:
    LayoutGroups() {
        Engine::Screen::Reset();
        Engine::InstallUiEvents(host.GetRuntime());
        host.GetRuntime().SetActiveScene(&host.GetRuntime().CreateScene("UI"));
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }

    // Attaches the object to its parent first, then adds the rectangle. With the default anchors,
    // which meet in one point, the size delta is the size itself.
    Engine::RectTransform* Rect(const std::string& name, Engine::GameObject* parent, glm::vec2 size) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &parent->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    Tests::TestHost host;
    Engine::GameObject* canvas = nullptr;
};

TEST_F(LayoutGroups, ARowWithAFitterSizesItselfToItsChildren) {
    Engine::RectTransform* row = Rect("Row", canvas, glm::vec2(10.0f));
    auto* group = row->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetPadding(Engine::RectOffset{5, 7, 0, 0});
    group->SetSpacing(10.0f);
    // With control and forced expansion off the group only positions the cells; their widths stay
    // 100, 50 and 80.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    auto* fitter = row->GetGameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Engine::RectTransform*> cells;
    for (float width : {100.0f, 50.0f, 80.0f}) cells.push_back(Rect("Cell", row->GetGameObject(), {width, 40.0f}));
    // Left in the layout, this one would add its 500 and another gap of 10 to the row's width.
    Rect("Ignored", row->GetGameObject(), {500.0f, 40.0f})
        ->GetGameObject()
        ->AddComponent<Engine::LayoutElement>()
        ->SetIgnoreLayout(true);

    host.StepFrames(1);  // marked on enable, rebuilt after LateUpdate
    // Left padding, three cells with two gaps, right padding: 262, in place of the 10 the row was
    // made with.
    EXPECT_FLOAT_EQ(row->GetSize().x, 5.0f + 100.0f + 10.0f + 50.0f + 10.0f + 80.0f + 7.0f);
    // Centres from the row's top left corner.
    const float expected[] = {5.0f + 50.0f, 5.0f + 110.0f + 25.0f, 5.0f + 170.0f + 40.0f};
    for (size_t i = 0; i < cells.size(); ++i) {
        // 55, 140 and 215: the left padding, the cells and gaps that come before, and half the
        // cell's own width.
        EXPECT_FLOAT_EQ(cells[i]->GetAnchoredPosition().x, expected[i]) << i;
        // The group moved the anchors to the parent's top left corner, which is what makes the x
        // above count from the left edge.
        EXPECT_EQ(cells[i]->GetAnchorMin(), glm::vec2(0.0f, 1.0f));
        EXPECT_EQ(group->tracker().DrivenOf(cells[i]) & Engine::DrivenTransformProperties::SizeDeltaX,
                  Engine::DrivenTransformProperties::None);
    }
}

TEST_F(LayoutGroups, AColumnSharesFreeSpaceByFlexibleSize) {
    Engine::RectTransform* column = Rect("Column", canvas, glm::vec2(200.0f, 400.0f));
    auto* group = column->GetGameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    std::vector<Engine::RectTransform*> cells;
    for (float flexible : {1.0f, 3.0f}) {
        Engine::RectTransform* cell = Rect("Cell", column->GetGameObject(), glm::vec2(10.0f));
        auto* element = cell->GetGameObject()->AddComponent<Engine::LayoutElement>();
        element->SetMinHeight(50.0f);
        element->SetFlexibleHeight(flexible);
        cells.push_back(cell);
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    // 300 free after both minimums, shared 1 : 3; widths fill the column.
    EXPECT_FLOAT_EQ(cells[0]->GetSize().y, 125.0f);
    // The minimum of 50 plus three quarters of 300; the other cell gets 50 + 75.
    EXPECT_FLOAT_EQ(cells[1]->GetSize().y, 275.0f);
    // y goes negative downwards from the top edge: past the first cell's 125, then half of this
    // one's height, -262.5.
    EXPECT_FLOAT_EQ(cells[1]->GetAnchoredPosition().y, -125.0f - 275.0f / 2.0f);
    EXPECT_FLOAT_EQ(cells[0]->GetSize().x, 200.0f);
}

TEST_F(LayoutGroups, AMarkGoesToTheTopmostGroupOfTheChain) {
    Engine::RectTransform* outer = Rect("Outer", canvas, glm::vec2(400.0f));
    outer->GetGameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    Engine::RectTransform* inner = Rect("Inner", outer->GetGameObject(), glm::vec2(100.0f));
    inner->GetGameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    Engine::RectTransform* leaf = Rect("Leaf", inner->GetGameObject(), glm::vec2(10.0f));
    Engine::RectTransform* loose = Rect("Loose", canvas, glm::vec2(10.0f));
    // Uses up the marks left by enabling the groups, so the checks below see only the mark made
    // next.
    host.StepFrames(1);

    Engine::LayoutRebuilder::MarkLayoutForRebuild(*leaf);
    // The climb from Leaf passes Inner and goes on to Outer, the last group in the unbroken chain.
    EXPECT_TRUE(Engine::LayoutRebuilder::IsMarked(*outer));
    EXPECT_FALSE(Engine::LayoutRebuilder::IsMarked(*inner));
    // Without a group above and no controller of its own nothing is marked.
    Engine::LayoutRebuilder::MarkLayoutForRebuild(*loose);
    EXPECT_FALSE(Engine::LayoutRebuilder::IsMarked(*loose));
    host.StepFrames(1);
    EXPECT_FALSE(Engine::LayoutRebuilder::IsMarked(*outer));
}

}  // namespace LayoutGroupsTestsLocal
