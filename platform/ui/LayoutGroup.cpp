/*
 * Does the work common to layout groups: it picks the children to lay out, stores the totals per
 * axis, turns alignment and padding into a start offset, and writes child rectangles. The
 * horizontal calculate pass refills m_RectChildren, so it must run before the later passes that
 * use the list. Changes end in SetDirty, which hands the rectangle to LayoutRebuilder, or waits a
 * frame if a rebuild is running.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void LayoutGroup::ReadFields(FieldReader& fields) {
    if (fields.Has("padding")) {
        const FieldReader padding = fields.Child("padding");
        m_Padding.left = padding.Int("left", m_Padding.left);
        m_Padding.right = padding.Int("right", m_Padding.right);
        m_Padding.top = padding.Int("top", m_Padding.top);
        m_Padding.bottom = padding.Int("bottom", m_Padding.bottom);
    }
    if (fields.Has("childAlignment")) {
        const std::string name = fields.String("childAlignment");
        // An unknown name is reported as a failure of the field rather than passed over.
        if (!TryParseTextAnchor(name, m_ChildAlignment))
            fields.Fail("childAlignment", "unknown alignment '" + name + "'");
    }
}

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

// Starts from an empty list each time, so children added, removed or deactivated since the last
// rebuild are taken into account. The tracker is cleared as well; the placing methods add each
// child again.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    for (const auto& child : GetGameObject()->Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        // An object waiting for destruction is already gone for the layout.
        if (rect == nullptr || !child->IsActiveInHierarchy() || child->IsMarkedForDestroy()) continue;
        // Left out only when every ignorer on it ignores the layout.
        bool ignored = false, take = false;
        for (const auto& component : child->Components()) {
            const ILayoutIgnorer* ignorer = ClassCast<const ILayoutIgnorer>(component.get());
            // A disabled ignorer still has its say here; only one waiting for destruction is
            // skipped.
            if (ignorer == nullptr || component->IsMarkedForDestroy()) continue;
            ignored = true;
            if (!ignorer->ignoreLayout()) take = true;
        }
        if (take || !ignored) m_RectChildren.push_back(rect);
    }
    m_Tracker.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMinSize[axis] = totalMin;
    m_TotalPreferredSize[axis] = totalPreferred;
    m_TotalFlexibleSize[axis] = totalFlexible;
}

// Relies on TextAnchor being numbered row by row, three to a row: value 5 is column 2 and row 1,
// giving 1 on x and 0.5 on y.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? float(alignment % 3) * 0.5f : float(alignment / 3) * 0.5f;
}

// Example on x: width 200, padding 10 left and 10 right, content 100 leaves a surplus of 80;
// centred, the content starts at 10 + 80 * 0.5 = 50. Content too large gives a negative surplus,
// so centred content starts before the padding edge.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = float(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const RectTransform* rect = rectTransform();
    const float available = rect != nullptr ? rect->GetSize()[axis] : 0.0f;
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return float(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Places a child but keeps its size, so only the position and anchors are recorded as driven. pos
// is the distance from the parent's left or top edge to the child's near edge.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (rect == nullptr) return;
    m_Tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                                  : DrivenTransformProperties::AnchoredPositionY));
    // Both anchors sit at the parent's top left corner, so the size delta is the child's size and
    // positions count from that corner.
    rect->SetAnchorMin(glm::vec2(0.0f, 1.0f));
    rect->SetAnchorMax(glm::vec2(0.0f, 1.0f));
    const float size = rect->GetSizeDelta()[axis];
    glm::vec2 position = rect->GetAnchoredPosition();
    // The anchored position is that of the pivot, and y points up. With pos 20, size 100, pivot
    // 0.5 and scale 1, x becomes 70 and y becomes -70; with scale 2, x becomes 120.
    position[axis] = axis == 0 ? pos + size * rect->GetPivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect->GetPivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(position);
}

// Sets the size as well, so the size delta is also driven. The scale enters the position only: the
// size written is the unscaled one.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (rect == nullptr) return;
    m_Tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors |
                      (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    rect->SetAnchorMin(glm::vec2(0.0f, 1.0f));
    rect->SetAnchorMax(glm::vec2(0.0f, 1.0f));
    glm::vec2 sizeDelta = rect->GetSizeDelta();
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    glm::vec2 position = rect->GetAnchoredPosition();
    position[axis] = axis == 0 ? pos + size * rect->GetPivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect->GetPivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(position);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const GameObject* parent = GetGameObject() != nullptr ? GetGameObject()->GetParent() : nullptr;
    return parent == nullptr || parent->GetComponent<ILayoutGroup>() == nullptr;
}

// A nested group stays quiet, since its parent's group may just have sized it and the rebuild from
// the topmost group covers both.
void LayoutGroup::OnRectTransformDimensionsChange() {
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnDisable() {
    m_Tracker.Clear();
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Marking in the middle of a rebuild is put off by a routine, so a group that changes itself while
// being laid out asks again a frame later.
void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    if (LayoutRebuilder::IsRebuildingLayout()) StartRoutine(*this, DelayedSetDirty(Ref<RectTransform>(rect)));
    else LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Static and given a Ref, so after the wait it does not touch the group and finds null if the
// rectangle is gone.
Routine LayoutGroup::DelayedSetDirty(Ref<RectTransform> rect) {
    co_yield nullptr;
    if (RectTransform* target = rect.Get()) LayoutRebuilder::MarkLayoutForRebuild(*target);
}

}  // namespace Engine
