/*
 * Works out the normalised scroll position that centres a point or item, then applies it at once
 * or through a tween. An item is first turned into a content point, so both kinds of target share
 * one calculation. The tweened forms go through InterpolateScrollPosition, with a target fixed at
 * the moment of the call: content that moves or resizes later does not change it.
 */
#include "ui_framework/widgets/ScrollRectExtensions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Brask::UICore {

namespace {

// A view without its own viewport is measured by its own rectangle. The result can still be null,
// which the caller checks.
const Engine::RectTransform* ScrollRectExtensionsViewport(const Engine::ScrollRect& view) {
    if (const Engine::RectTransform* viewport = view.GetViewport()) return viewport;
    return view.GetGameObject()->GetComponent<Engine::RectTransform>();
}

}  // namespace

// With content 1000, viewport 400 and scale 1, point 600 gives (600 - 200) / 600, about 0.67.
// Point 100 gives a negative value and is clamped to 0, as the content cannot scroll far enough to
// centre it.
glm::vec2 ScrollRectExtensions::CalculateFocusedScrollPosition(const Engine::ScrollRect& view, glm::vec2 point) {
    glm::vec2 position = view.GetNormalizedPosition();
    const Engine::RectTransform* content = view.GetContent();
    const Engine::RectTransform* viewport = ScrollRectExtensionsViewport(view);
    if (content == nullptr || viewport == nullptr) return position;
    const glm::vec2 viewportSize = viewport->GetRect().Size();
    // The content's rectangle and the point are in its unscaled units, so both are scaled before
    // they are compared with the viewport.
    const glm::vec2 scale = glm::vec2(content->GetTransform()->GetLocalScale());
    const glm::vec2 scaledContent = content->GetRect().Size() * scale;
    const bool scrolls[2] = {view.GetHorizontal(), view.GetVertical()};
    for (int axis = 0; axis < 2; ++axis) {
        // Equal sizes must be skipped too, since the division below would be by zero. Written as a
        // negated comparison, the test also skips sizes that are NaN.
        if (!scrolls[axis] || !(scaledContent[axis] > viewportSize[axis])) continue;
        const float focused =
            (point[axis] * scale[axis] - viewportSize[axis] * 0.5f) / (scaledContent[axis] - viewportSize[axis]);
        // Clamping does not remove a NaN, so a result that is not finite leaves the axis where it
        // was.
        if (std::isfinite(focused)) position[axis] = std::clamp(focused, 0.0f, 1.0f);
    }
    return position;
}

glm::vec2 ScrollRectExtensions::CalculateFocusedScrollPosition(const Engine::ScrollRect& view,
                                                               const Engine::RectTransform& item) {
    const Engine::RectTransform* content = view.GetContent();
    if (content == nullptr) return view.GetNormalizedPosition();
    const auto corners = item.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even for a rotated
    // item.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const glm::vec2 local = glm::vec2(content->GetTransform()->InverseTransformPoint(centre));
    // The local point is measured from the content's pivot, and this moves the origin to the
    // lower-left corner. With width 1000 and pivot 0.5, a local x of -200 becomes 300.
    return CalculateFocusedScrollPosition(view, local + content->GetRect().Size() * content->GetPivot());
}

void ScrollRectExtensions::FocusAtPoint(Engine::ScrollRect& view, glm::vec2 point) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, point));
}

void ScrollRectExtensions::FocusOnItem(Engine::ScrollRect& view, const Engine::RectTransform& item) {
    view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

Engine::Tween ScrollRectExtensions::InterpolateScrollPosition(Engine::ScrollRect& view, glm::vec2 target, float speed,
                                                              float maxDuration, std::function<void()> onComplete,
                                                              Engine::Ease ease) {
    // A negative or non-finite limit becomes 0, so the duration is never negative or endless.
    const float cap = std::isfinite(maxDuration) ? std::max(maxDuration, 0.0f) : 0.0f;
    // Measured in normalised units, not pixels: a distance of 0.5 at speed 2 takes 0.25 s,
    // whatever the content's size.
    const float distance = glm::distance(view.GetNormalizedPosition(), target);
    const float duration = speed > 0.0f && std::isfinite(speed) ? std::min(distance / speed, cap) : cap;
    Engine::Tween tween = Engine::PropertyTweens::Make(
        view, target, duration, [](const Engine::ScrollRect& v) { return v.GetNormalizedPosition(); },
        [](Engine::ScrollRect& v, glm::vec2 value) { v.SetNormalizedPosition(value); });
    tween.SetEase(ease);
    // Captures a Ref because the callback runs later, when the view may be gone. The caller's
    // callback sits outside that check and does not depend on the view.
    tween.OnComplete([ref = Engine::Ref<Engine::ScrollRect>(&view), target, onComplete = std::move(onComplete)] {
        if (Engine::ScrollRect* live = ref.Get()) live->SetNormalizedPosition(target);
        if (onComplete) onComplete();
    });
    return tween;
}

Engine::Tween ScrollRectExtensions::FocusAtPointAsync(Engine::ScrollRect& view, glm::vec2 point, float speed,
                                                      float maxDuration, Engine::Ease ease) {
    return InterpolateScrollPosition(view, CalculateFocusedScrollPosition(view, point), speed, maxDuration, {}, ease);
}

Engine::Tween ScrollRectExtensions::FocusOnItemAsync(Engine::ScrollRect& view, Engine::RectTransform& item,
                                                     float speed, float maxDuration, bool scaleItem,
                                                     Engine::Ease ease) {
    std::function<void()> onComplete;
    // Without scaleItem the function stays empty, which InterpolateScrollPosition tests before
    // calling.
    if (scaleItem)
        onComplete = [ref = Engine::Ref<Engine::RectTransform>(&item)] {
            Engine::RectTransform* live = ref.Get();
            if (live == nullptr) return;
            Engine::Transform& transform = *live->GetTransform();
            // Starting from scale 1 keeps repeated punches from building on a scale left by an
            // earlier one. An item with another scale of its own loses it here.
            transform.SetLocalScale(glm::vec3(1.0f));
            Engine::TransformTweens::PunchScale(transform, glm::vec3(ItemPunch), ItemPunchDuration, 1, 0.1f);
        };
    return InterpolateScrollPosition(view, CalculateFocusedScrollPosition(view, item), speed, maxDuration,
                                     std::move(onComplete), ease);
}

}  // namespace Brask::UICore
