/*
 * Answers size queries by scanning the components of the rectangle's object, and turns a wanted
 * size back into a size delta. The getters share one template that takes the property as a lambda,
 * so minimum, preferred and flexible sizes follow the same priority rules. Nothing is kept between
 * calls: a preferred size walks the components twice, once for itself and once for the minimum.
 */
#include "platform/ui/LayoutUtility.h"

#include <climits>
#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {
template <typename F>
float LayoutProperty(const RectTransform& rect, F&& property) {
    float value = 0.0f;
    int maxPriority = INT_MIN;
    const GameObject* object = rect.GetGameObject();
    if (object == nullptr) return value;
    for (const auto& component : object->Components()) {
        const auto* element = ClassCast<const ILayoutElement>(component.get());
        if (element == nullptr || !component->IsActiveAndEnabled()) continue;
        const int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        const float candidate = property(*element);
        // Skipped before it can raise maxPriority, so an element without an opinion does not
        // silence lower ones: priority 5 with -1 and priority 1 with 40 give 40.
        if (candidate < 0.0f) continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                      : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); });
    const float minimum = GetMinSize(rect, axis);
    return preferred > minimum ? preferred : minimum;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

void LayoutUtility::SetSizeWithCurrentAnchors(RectTransform& rect, int axis, float size) {
    const RectTransform* parent = rect.GetParentRectTransform();
    const glm::vec2 parentSize = parent != nullptr ? parent->GetSize() : glm::vec2(0.0f);
    glm::vec2 sizeDelta = rect.GetSizeDelta();
    const glm::vec2 anchorSpan = rect.GetAnchorMax() - rect.GetAnchorMin();
    // Solves size = parent size * anchor span + delta for the delta: size 100 in a parent of 400
    // with anchors 0.25 to 0.75 needs 100 - 400 * 0.5 = -100. Without a parent rectangle the delta
    // is the size.
    sizeDelta[axis] = size - parentSize[axis] * anchorSpan[axis];
    rect.SetSizeDelta(sizeDelta);
}

}  // namespace Engine
