/*
 * Arranges child rectangles in a grid of equal cells, with the column count, the row count or
 * neither of them fixed. The CalculateLayoutInput methods turn the child count into size requests,
 * and the SetLayout methods then size and place the children. SetLayoutHorizontal sets anchors and
 * cell size, while SetLayoutVertical sets the positions on both axes, because it needs the final
 * width and height. In flexible mode the height request reads the current width, so the width has
 * to be settled first.
 */
#include "ui_framework/widgets/CustomGridLayoutGroup.h"

#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

namespace {

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

// The toolkit's clamp: below the lower bound wins over above the upper one.
int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// Finds the field's text in the list of names and takes its index as the enum value, so the names
// must stand in the order of the enumerators. A missing field leaves the target as it is; an
// unknown name is reported through Fail.
template <typename E, size_t N>
void ReadEnum(const Engine::FieldReader& fields, const char* field, const std::array<std::string_view, N>& names,
              E& target) {
    if (!fields.Has(field)) return;
    const std::string name = fields.String(field);
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) {
            target = static_cast<E>(i);
            return;
        }
    fields.Fail(field, "unknown value '" + name + "'");
}

}  // namespace

void CustomGridLayoutGroup::ReadFields(Engine::FieldReader& fields) {
    CustomLayoutGroup::ReadFields(fields);
    ReadEnum(fields, "m_StartCorner",
             std::array<std::string_view, 4>{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, m_StartCorner);
    ReadEnum(fields, "m_StartAxis", std::array<std::string_view, 2>{"Horizontal", "Vertical"}, m_StartAxis);
    ReadEnum(fields, "m_Constraint", std::array<std::string_view, 3>{"Flexible", "FixedColumnCount", "FixedRowCount"},
             m_Constraint);
    m_CellSize = fields.Vec2("m_CellSize", m_CellSize);
    m_Spacing = fields.Vec2("m_Spacing", m_Spacing);
    // Kept at 1 or more because the layout code divides by it.
    m_ConstraintCount = std::max(1, fields.Int("m_ConstraintCount", m_ConstraintCount));
    m_asymmetrical = fields.Bool("m_asymmetrical", m_asymmetrical);
}

void CustomGridLayoutGroup::CalculateLayoutInputHorizontal() {
    CustomLayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(m_RectChildren.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        // Rounds up so that every child gets a cell: 7 children in 3 rows give 2.33, hence 3
        // columns. Taking off 0.001 keeps a quotient that float rounding left just above a whole
        // number from adding an empty column.
        minColumns = preferredColumns = CeilToInt(float(n) / float(m_ConstraintCount) - 0.001f);
    } else {
        minColumns = 1;
        // Asks for a roughly square grid: 10 children give 3.16, hence 4 columns.
        preferredColumns = CeilToInt(std::sqrt(float(n)));
    }
    const float padH = float(m_Padding.horizontal());
    // Each column is counted with one spacing and the one after the last column is taken off
    // again: 3 cells of 100 with spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padH + (m_CellSize.x + m_Spacing.x) * float(minColumns) - m_Spacing.x,
                          padH + (m_CellSize.x + m_Spacing.x) * float(preferredColumns) - m_Spacing.x, -1.0f, 0);
}

void CustomGridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(m_RectChildren.size());
    int rows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        rows = CeilToInt(float(n) / float(m_ConstraintCount) - 0.001f);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        const float width = rectTransform() != nullptr ? rectTransform()->GetSize().x : 0.0f;
        // Adding one spacing to the width makes up for the last column having none after it. With
        // width 320, no padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns, where 320
        // / 110 would give 2. The 0.001 guards an exact fit against rounding down, and a rectangle
        // too narrow for one cell still gets one column.
        const int columns = std::max(1, FloorToInt((width - float(m_Padding.horizontal()) + m_Spacing.x + 0.001f) /
                                                   (m_CellSize.x + m_Spacing.x)));
        rows = CeilToInt(float(n) / float(columns));
    }
    const float height = float(m_Padding.vertical()) + (m_CellSize.y + m_Spacing.y) * float(rows) - m_Spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void CustomGridLayoutGroup::SetLayoutHorizontal() {
    using Engine::DrivenTransformProperties;
    for (Engine::RectTransform* child : m_RectChildren) {
        m_Tracker.Add(this, child,
                      DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                          DrivenTransformProperties::SizeDelta);
        // Both anchors sit on the parent's upper left corner, so the size delta is the child's
        // size itself and does not vary with the parent.
        child->SetAnchorMin(glm::vec2(0.0f, 1.0f));
        child->SetAnchorMax(glm::vec2(0.0f, 1.0f));
        child->SetSizeDelta(m_CellSize);
    }
}

void CustomGridLayoutGroup::SetLayoutVertical() {
    const Engine::RectTransform* own = rectTransform();
    if (own == nullptr) return;
    const glm::vec2 size = own->GetSize();
    const int n = static_cast<int>(m_RectChildren.size());
    const int k = m_ConstraintCount;
    const float cx = m_CellSize.x, cy = m_CellSize.y, sx = m_Spacing.x, sy = m_Spacing.y;

    int cellCountX = 1;
    int cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = k;
        cellCountY = n > cellCountX ? CeilToInt(float(n) / float(cellCountX)) : 1;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = k;
        cellCountX = n > cellCountY ? CeilToInt(float(n) / float(cellCountY)) : 1;
    } else {
        // A cell and spacing that add up to 0 or less cannot be divided by, so the room counts as
        // unlimited; the clamps below bring it down to what the children fill.
        cellCountX = cx + sx <= 0.0f
                         ? INT_MAX
                         : std::max(1, FloorToInt((size.x - float(m_Padding.horizontal()) + sx + 0.001f) / (cx + sx)));
        cellCountY = cy + sy <= 0.0f
                         ? INT_MAX
                         : std::max(1, FloorToInt((size.y - float(m_Padding.vertical()) + sy + 0.001f) / (cy + sy)));
    }

    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (m_StartAxis == Axis::Horizontal) {
        // This is the index step from one line to the next, while the actual counts describe the
        // block really in use. With room for 5 columns and 3 children the step stays 5 and the
        // actual column count is 3, so alignment works on 3 cells.
        cellsPerMainAxis = cellCountX;
        actualCellCountX = Clamp(cellCountX, 1, n);
        // With a fixed row count the rows are kept even if the children would fill fewer lines;
        // the trailing children are spread over the rest further down.
        actualCellCountY = m_Constraint == Constraint::FixedRowCount
                               ? std::min(cellCountY, n)
                               : Clamp(cellCountY, 1, CeilToInt(float(n) / float(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = Clamp(cellCountY, 1, n);
        actualCellCountX = m_Constraint == Constraint::FixedColumnCount
                               ? std::min(cellCountX, n)
                               : Clamp(cellCountX, 1, CeilToInt(float(n) / float(cellsPerMainAxis)));
    }

    // The block's size without padding: cells plus the gaps between them, one fewer than the
    // cells.
    float startOffsetX = GetStartOffset(0, float(actualCellCountX) * cx + float(actualCellCountX - 1) * sx);
    float startOffsetY = GetStartOffset(1, float(actualCellCountY) * cy + float(actualCellCountY - 1) * sy);

    // The trailing children moved into the first line so the constraint holds.
    int moved = 0;
    // Example: 4 fixed rows and 5 children give 2 columns and 3 filled lines, one short of 4, so
    // moved starts at 1. The steps below add 1 for 1 / (2 - 1) and 1 more because 5 % 2 is 1,
    // which makes 3. The result is used just where the fixed count runs across the lines.
    const int lines = CeilToInt(float(n) / float(cellsPerMainAxis));
    if (n > k && lines < k) moved = k - lines;
    // A line of one cell moves nothing (and must not divide by zero).
    if (cellsPerMainAxis > 1) {
        moved += FloorToInt(float(moved) / float(cellsPerMainAxis - 1));
        if (n % cellsPerMainAxis == 1) moved += 1;
    } else {
        moved = 0;
    }

    for (int i = 0; i < n; ++i) {
        int column = 0;
        int row = 0;
        if (m_StartAxis == Axis::Horizontal) {
            if (m_Constraint == Constraint::FixedRowCount && n - i <= moved) {
                column = 0;
                // Counts back from the last child, which lands in the last row. In the example
                // above, children 2, 3 and 4 go to rows 1, 2 and 3, while children 0 and 1 share
                // row 0.
                row = k - (n - i);
            } else {
                column = i % cellsPerMainAxis;
                row = i / cellsPerMainAxis;
            }
        } else {
            if (m_Constraint == Constraint::FixedColumnCount && n - i <= moved) {
                column = k - (n - i);
                row = 0;
            } else {
                column = i / cellsPerMainAxis;
                row = i % cellsPerMainAxis;
            }
        }
        // Offsets run from the upper left, so another start corner is reached by mirroring the
        // index: with 3 columns, column 0 becomes 2.
        if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight)
            column = actualCellCountX - 1 - column;
        if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight)
            row = actualCellCountY - 1 - row;
        // Both offsets are either set anew for each child or left alone for all of them, since the
        // axis and alignment stay the same through the loop. No value from another line carries
        // over.
        if (m_asymmetrical)
            TryApplyAsymmetricalStartOffset(row, column, actualCellCountX, actualCellCountY, startOffsetX,
                                            startOffsetY);
        SetChildAlongAxis(m_RectChildren[size_t(i)], 0, startOffsetX + (cx + sx) * float(column), cx);
        SetChildAlongAxis(m_RectChildren[size_t(i)], 1, startOffsetY + (cy + sy) * float(row), cy);
    }
}

// Centres each line by the number of children in it, so that a short last line sits in the middle
// and not at the start of the block. It applies when the alignment is centred along the start
// axis; otherwise the offsets passed in stay as they are.
void CustomGridLayoutGroup::TryApplyAsymmetricalStartOffset(int row, int column, int actualCellCountX,
                                                            int actualCellCountY, float& startOffsetX,
                                                            float& startOffsetY) const {
    using Engine::TextAnchor;
    const TextAnchor alignment = m_ChildAlignment;
    const bool horizontal = m_StartAxis == Axis::Horizontal;
    if (horizontal && alignment != TextAnchor::UpperCenter && alignment != TextAnchor::MiddleCenter &&
        alignment != TextAnchor::LowerCenter)
        return;
    if (!horizontal && alignment != TextAnchor::MiddleLeft && alignment != TextAnchor::MiddleCenter &&
        alignment != TextAnchor::MiddleRight)
        return;
    const int n = static_cast<int>(m_RectChildren.size());
    const int line = horizontal ? row : column;
    const int lines = horizontal ? actualCellCountY : actualCellCountX;
    const int cellsPerLine = horizontal ? actualCellCountX : actualCellCountY;
    const int items = line == std::max(lines - 1, 0) ? n - line * cellsPerLine : cellsPerLine;
    const float cx = m_CellSize.x, cy = m_CellSize.y, sx = m_Spacing.x, sy = m_Spacing.y;
    if (horizontal) {
        // Along the line the offset depends on its own items; across the lines it uses the whole
        // block, so the lines keep their distance.
        startOffsetX = GetStartOffset(0, float(items) * cx + float(items - 1) * sx);
        startOffsetY = GetStartOffset(1, float(actualCellCountY) * cy + float(actualCellCountY - 1) * sy);
    } else {
        startOffsetX = GetStartOffset(0, float(actualCellCountX) * cx + float(actualCellCountX - 1) * sx);
        startOffsetY = GetStartOffset(1, float(items) * cy + float(items - 1) * sy);
    }
}

}  // namespace Brask::UICore
