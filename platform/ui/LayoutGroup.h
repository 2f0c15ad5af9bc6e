#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/DrivenRectTransformTracker.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

// Base of the components that place their children: a layout element that
// reports the totals of its children and a group that sets them. The
// children taken are the direct children with a RectTransform that are
// active in the hierarchy, not waiting for destruction, and carry no layout ignorer, or at least one that
// does not ask to be ignored.
//
// The engine tells nobody when a child is added or a rectangle resized: who
// changes them calls OnTransformChildrenChanged or OnRectTransformDimensionsChange.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    ENGINE_CLASS(LayoutGroup, Component)
    void ReadFields(FieldReader& fields) override;

    const RectOffset& GetPadding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { SetProperty(m_Padding, padding); }
    TextAnchor GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(m_ChildAlignment, alignment); }

    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
    const DrivenRectTransformTracker& tracker() const { return m_Tracker; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int layoutPriority() const override { return 0; }

    virtual void OnTransformChildrenChanged() { SetDirty(); }
    void OnRectTransformDimensionsChange();
    void OnDidApplyAnimationProperties() { SetDirty(); }

    // True when the parent carries no layout group (or there is no parent).
    bool isRootLayoutGroup() const;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // 0, 0.5 or 1: the alignment's column for x, its row for y.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of that size starts on the axis, padding included.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;

    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) { SetChildAlongAxisWithScale(rect, axis, pos, 1.0f); }
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
        SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
    }
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    template <typename T>
    void SetProperty(T& current, const T& value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }
    // Marks the layout for rebuild; during a rebuild, one frame later.
    void SetDirty();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    DrivenRectTransformTracker m_Tracker;
    glm::vec2 m_TotalMinSize{0.0f};
    glm::vec2 m_TotalPreferredSize{0.0f};
    glm::vec2 m_TotalFlexibleSize{0.0f};
    std::vector<RectTransform*> m_RectChildren;

private:
    static Routine DelayedSetDirty(Ref<RectTransform> rect);
};

}  // namespace Engine
