/*
 * Checks where a grid layout group puts its children, by forcing a rebuild and turning the
 * anchored positions back into column and row numbers. The fixture builds a grid of 100 x 100
 * cells with gaps of 10; each test then changes the constraint, axis, corner or children and
 * compares the result. Further tests cover the sizes the grid reports, the children it leaves out
 * and which property writes mark the layout for a rebuild.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/CustomGridLayoutGroup.h"

namespace GridLayoutTestsLocal {

using namespace WidgetTests;
using Grid = Brask::UICore::CustomGridLayoutGroup;

class GridLayout : public WidgetWorld {
protected:
    // A grid of `width` x 600 with `count` 50 x 50 children.
    Grid* MakeGrid(int count, float width = 330.0f) {
        Engine::GameObject* object = MakeInactive("Grid", canvas, glm::vec2(width, 600.0f));
        grid = object->AddComponent<Grid>();
        for (int i = 0; i < count; ++i) {
            // The children start at 50 x 50, smaller than a cell, so a test can tell that the
            // layout has resized them to 100 x 100.
            Engine::GameObject* child = MakeInactive("C" + std::to_string(i), object, glm::vec2(50.0f));
            child->SetActive(true);
            children.push_back(child->GetComponent<Engine::RectTransform>());
        }
        grid->SetCellSize(glm::vec2(100.0f, 100.0f));
        grid->SetSpacing(glm::vec2(10.0f, 10.0f));
        object->SetActive(true);
        return grid;
    }

    // (column, row) of each child from its anchored position.
    std::vector<glm::ivec2> Cells(float columnOffset = 5.0f, float rowOffset = 0.0f) {
        // Rebuilds at once, so the positions read below reflect the latest property writes without
        // a frame being stepped.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->rectTransform());
        std::vector<glm::ivec2> cells;
        for (const Engine::RectTransform* child : children) {
            const glm::vec2 position = child->GetAnchoredPosition();  // centre, from the top left
            // A cell's centre lies at offset + 50 + 110 * index: half a cell, then whole steps of
            // cell plus gap. With a column offset of 5, x = 165 gives (165 - 50 - 5) / 110 = 1.
            // The y is negated because it falls as rows go down.
            cells.emplace_back(int(std::lround((position.x - 50.0f - columnOffset) / 110.0f)),
                               int(std::lround((-position.y - 50.0f - rowOffset) / 110.0f)));
        }
        return cells;
    }

    Grid* grid = nullptr;
    // In creation order, whatever the layout does with them, so tests can address a child by its
    // number.
    std::vector<Engine::RectTransform*> children;
};

TEST_F(GridLayout, SevenChildrenInThreeColumnsEndWithTheLastCentredWhenAsymmetrical) {
    MakeGrid(7);
    grid->SetConstraint(Grid::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // 330 wide: three cells of 100 with 10 between leave 5 on each side;
    // the 600 high group centres its 320 high rows.
    const float top = (600.0f - 320.0f) / 2.0f;
    struct Case {
        bool asymmetrical;
        float lastX;  // anchored x of the seventh child's centre
    };
    // Left in column 0, the seventh child is centred at 5 + 50 = 55; centred on its own row it
    // sits at 165, half of the 330 width.
    for (const Case& c : {Case{false, 5.0f + 50.0f}, Case{true, 165.0f}}) {
        SCOPED_TRACE(c.asymmetrical);
        grid->SetAsymmetrical(c.asymmetrical);
        // Seven children make three rows, 3 * 100 + 2 * 10 = 320 high, so top is 140 and is taken
        // off before rows are counted.
        const std::vector<glm::ivec2> cells = Cells(5.0f, top);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[size_t(i)], glm::ivec2(i % 3, i / 3)) << i;
        EXPECT_EQ(cells[6].y, 2);
        EXPECT_FLOAT_EQ(children[6]->GetAnchoredPosition().x, c.lastX);
        EXPECT_EQ(children[6]->GetSizeDelta(), glm::vec2(100.0f));
        // The layout anchors a child to the top left of the grid, which is what lets Cells measure
        // from that corner.
        EXPECT_EQ(children[6]->GetAnchorMin(), glm::vec2(0.0f, 1.0f));
    }
}

// Four children in at most three rows need two columns. Filled row by row, child 3 would land at
// (1, 1) and leave the third row empty, so it moves to (0, 2) instead.
TEST_F(GridLayout, TrailingChildrenMoveToKeepAFixedRowCount) {
    MakeGrid(4);
    grid->SetConstraint(Grid::Constraint::FixedRowCount);
    grid->SetConstraintCount(3);
    // Two columns (P = 2) would fill two rows; the last two go down the first column.
    EXPECT_EQ(Cells(0.0f), (std::vector<glm::ivec2>{{0, 0}, {1, 0}, {0, 1}, {0, 2}}));
}

TEST_F(GridLayout, ALineOfOneCellStacksItsChildren) {
    struct Case {
        const char* name;
        Grid::Constraint constraint;
        Grid::Axis axis;
        std::vector<glm::ivec2> cells;
    };
    const Case cases[] = {
        {"one column", Grid::Constraint::FixedColumnCount, Grid::Axis::Horizontal, {{0, 0}, {0, 1}, {0, 2}}},
        {"one row, vertical start", Grid::Constraint::FixedRowCount, Grid::Axis::Vertical, {{0, 0}, {1, 0}, {2, 0}}},
    };
    MakeGrid(3);
    // One grid serves both cases, so each sets constraint, count and axis again; a value left out
    // would carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(1);
        grid->SetStartAxis(c.axis);
        EXPECT_EQ(Cells(0.0f), c.cells);
    }
}

TEST_F(GridLayout, FlexibleColumnsFitTheWidthAndTheCornerMirrors) {
    MakeGrid(4, 330.0f);
    // floor((330 + 10 + 0.001) / 110) = 3 columns.
    EXPECT_EQ(Cells(0.0f), (std::vector<glm::ivec2>{{0, 0}, {1, 0}, {2, 0}, {0, 1}}));
    // Starting at the right turns column c of three into 2 - c, while rows still run downwards.
    grid->SetStartCorner(Grid::Corner::UpperRight);
    EXPECT_EQ(Cells(0.0f), (std::vector<glm::ivec2>{{2, 0}, {1, 0}, {0, 0}, {2, 1}}));
    grid->CalculateLayoutInputHorizontal();
    grid->CalculateLayoutInputVertical();
    // A flexible grid can shrink to one column, so its minimum width is a single cell without a
    // gap; two columns make 2 * 100 + 10 = 210.
    EXPECT_FLOAT_EQ(grid->minWidth(), 100.0f);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 210.0f);  // ceil(sqrt(4)) = 2 columns
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 210.0f);  // 2 rows of the 3 that fit
    EXPECT_FLOAT_EQ(grid->flexibleWidth(), -1.0f);
}

TEST_F(GridLayout, IgnoredAndInactiveChildrenTakeNoCell) {
    MakeGrid(4);
    children[0]->GetGameObject()->SetActive(false);
    children[1]->GetGameObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    // Two ignorers of which one does not ask: the child stays in.
    children[2]->GetGameObject()->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    children[2]->GetGameObject()->AddComponent<Engine::LayoutElement>();
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->rectTransform());
    // Stops the test on a wrong count, because the next two checks index into the list.
    ASSERT_EQ(grid->rectChildren().size(), 2u);
    EXPECT_EQ(grid->rectChildren()[0], children[2]);
    EXPECT_EQ(grid->rectChildren()[1], children[3]);
}

TEST_F(GridLayout, PropertyWritesMarkTheLayoutOnlyWhenTheyChangeIt) {
    MakeGrid(2);
    host.StepFrames(1);  // the enable's mark is rebuilt
    EXPECT_FALSE(Engine::LayoutRebuilder::IsMarked(*grid->rectTransform()));
    // Zero is raised to 1. The mark that follows shows that the count held another value before
    // this write.
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_TRUE(Engine::LayoutRebuilder::IsMarked(*grid->rectTransform()));
    host.StepFrames(1);
    // Both writes repeat current values, 1 from the raised count and 100 x 100 from MakeGrid. The
    // frame stepped just before is needed to clear the earlier mark.
    grid->SetConstraintCount(1);
    grid->SetCellSize(glm::vec2(100.0f));
    EXPECT_FALSE(Engine::LayoutRebuilder::IsMarked(*grid->rectTransform()));
}

}  // namespace GridLayoutTestsLocal
