/*
 * Measures and places children in a line for both rows and columns, with axis 0 as width and axis
 * 1 as height. CalcAlongAxis folds the children's sizes into the group's minimum, preferred and
 * flexible totals, and SetChildrenAlongAxis divides the group's actual size using those totals.
 * The measuring pass for an axis therefore has to run before the placing pass for that axis. Both
 * take child sizes from GetChildSizes and apply the same scale and force-expand flags, which keeps
 * the totals consistent with the placement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ReadFields(FieldReader& fields) {
    LayoutGroup::ReadFields(fields);
    m_Spacing = fields.Float("spacing", m_Spacing);
    m_ChildForceExpandWidth = fields.Bool("childForceExpandWidth", m_ChildForceExpandWidth);
    m_ChildForceExpandHeight = fields.Bool("childForceExpandHeight", m_ChildForceExpandHeight);
    m_ChildControlWidth = fields.Bool("childControlWidth", m_ChildControlWidth);
    m_ChildControlHeight = fields.Bool("childControlHeight", m_ChildControlHeight);
    m_ChildScaleWidth = fields.Bool("childScaleWidth", m_ChildScaleWidth);
    m_ChildScaleHeight = fields.Bool("childScaleHeight", m_ChildScaleHeight);
    m_ReverseArrangement = fields.Bool("reverseArrangement", m_ReverseArrangement);
}

// A child whose size is not controlled reports its current sizeDelta as both minimum and
// preferred, so it never shrinks. Force expand lifts flexible to at least 1 even then: the child's
// cell grows while the child keeps its size and is aligned inside the cell.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.GetSizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = float(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True for the cross direction: the height of a row or the width of a column. There children
    // overlap in extent, so the largest one counts instead of the sum.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = child->GetTransform()->GetLocalScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added one spacing per child, but n children have n - 1 gaps. With padding 20,
    // spacing 5 and preferred sizes 30 and 50, the sum is 110 and the result 105. An empty group
    // skips this and keeps just its padding.
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // A child may report a minimum above its preferred size; raising the total keeps the range
    // used for interpolation during placement from being negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = rectTransform();
    if (own == nullptr) return;
    const float size = own->GetSize()[axis];
    const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
    const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const int count = int(m_RectChildren.size());
    // Reversal changes the order of placement, not the child list: with three children, i = 0
    // picks index 2.
    auto childAt = [&](int i) { return m_RectChildren[size_t(m_ReverseArrangement ? count - 1 - i : i)]; };
    auto scaleOf = [&](RectTransform* child) {
        return useScale ? child->GetTransform()->GetLocalScale()[axis] : 1.0f;
    };
    if (alongOtherAxis) {
        const float innerSize = size - float(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(child);
            // The toolkit's clamp: below the lower bound wins over above the upper one.
            const float upper = flexible > 0.0f ? size : preferred;
            // With innerSize 100, min 20 and preferred 60, a child that is not flexible gets 60
            // and a flexible one gets 100. A min of 120 gives 120, so the child overflows the
            // group.
            const float required = innerSize < min ? min : (innerSize > upper ? upper : innerSize);
            const float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, startOffset, required, scale);
            } else {
                // The child keeps its own size and is shifted within its cell: a 40 wide child in
                // a 100 wide cell at alignment 0.5 moves by 30.
                const float offsetInCell = (required - child->GetSizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }
    float pos = float(axis == 0 ? m_Padding.left : m_Padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Without flexible children the surplus stays empty and the whole run is shifted by the
        // alignment. Otherwise it is shared by weight: a surplus of 60 over a total of 3 gives 20
        // per unit, so a child with flexible 2 grows by 40.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           float(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Fraction of the way from minimum to preferred that the group can afford. Totals of 100 and
    // 200 with size 150 give 0.5, so a child with min 20 and preferred 60 gets 40. Below the total
    // minimum it stays 0 and the children overflow; the inequality test avoids dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(child);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->GetSizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // Advances by the scaled cell, matching the scaled sizes summed in CalcAlongAxis; spacing
        // is not scaled. A cell of 40 at scale 0.5 with spacing 5 moves pos by 25.
        pos += childSize * scale + m_Spacing;
    }
}

}  // namespace Engine
