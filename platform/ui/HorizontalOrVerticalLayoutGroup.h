/*
 * Holds the settings shared by groups that line their children up in a row or a column. Every
 * setter goes through the base's SetProperty, so an unchanged value does nothing, while a changed
 * one marks the layout for rebuild. The two protected per-axis steps are there for derived groups
 * to call, once for each axis.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/ui/LayoutGroup.h"

namespace Engine {

// Places the children in one line, along x or y, with spacing; whether the
// group sets the children's sizes, lets them grow into free space and counts
// their scale is chosen per axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    ENGINE_CLASS(HorizontalOrVerticalLayoutGroup, LayoutGroup)
    void ReadFields(FieldReader& fields) override;

    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }
    bool GetChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool GetChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool GetChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool GetChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool GetChildScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool GetChildScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool GetReverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

protected:
    // axis is 0 for x and 1 for y, the same index the base uses for its totals. isVertical gives
    // the direction of the line, so axis 1 with isVertical true is along the line and axis 0 is
    // then across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;

private:
    // Hands back one child's three sizes through the reference parameters; controlSize and
    // childForceExpand are passed in so that one function serves both axes.
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace Engine
