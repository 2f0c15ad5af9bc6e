#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "ui_framework/widgets/CustomLayoutGroup.h"

namespace Brask::UICore {

// A grid of equal cells, like the toolkit's grid layout, with one addition:
// in the asymmetrical mode the last, incomplete line is aligned on its own
// (seven centred cells in rows of three end with one centred under the rest).
class CustomGridLayoutGroup : public CustomLayoutGroup {
public:
    ENGINE_CLASS(CustomGridLayoutGroup, CustomLayoutGroup)
    enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    void ReadFields(Engine::FieldReader& fields) override;

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
    glm::vec2 cellSize() const { return m_CellSize; }
    void SetCellSize(glm::vec2 size) { SetProperty(m_CellSize, size); }
    glm::vec2 spacing() const { return m_Spacing; }
    void SetSpacing(glm::vec2 spacing) { SetProperty(m_Spacing, spacing); }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
    int constraintCount() const { return m_ConstraintCount; }
    // Values below 1 are stored as 1.
    void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, count < 1 ? 1 : count); }
    bool asymmetrical() const { return m_asymmetrical; }
    void SetAsymmetrical(bool asymmetrical) { SetProperty(m_asymmetrical, asymmetrical); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void TryApplyAsymmetricalStartOffset(int row, int column, int actualCellCountX, int actualCellCountY,
                                         float& startOffsetX, float& startOffsetY) const;

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    glm::vec2 m_CellSize{100.0f, 100.0f};
    glm::vec2 m_Spacing{0.0f, 0.0f};
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
    bool m_asymmetrical = false;
};

}  // namespace Brask::UICore
