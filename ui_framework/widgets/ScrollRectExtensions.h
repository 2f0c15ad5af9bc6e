#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Brask::UICore {

// Scrolling a view so that a point of its content, or an item in it, sits in
// the middle of the viewport. Points are in content space from the content's
// lower-left corner.
struct ScrollRectExtensions {
    // Per axis the view scrolls and whose scaled content is larger than the
    // viewport: (point * scale - viewport / 2) / (scaled content - viewport),
    // clamped to 0..1. Other axes keep their current position.
    static glm::vec2 CalculateFocusedScrollPosition(const Engine::ScrollRect& view, glm::vec2 point);
    // The same for the centre of the item.
    static glm::vec2 CalculateFocusedScrollPosition(const Engine::ScrollRect& view, const Engine::RectTransform& item);

    static void FocusAtPoint(Engine::ScrollRect& view, glm::vec2 point);
    static void FocusOnItem(Engine::ScrollRect& view, const Engine::RectTransform& item);

    // Tweens the normalised position to `target` over distance / speed
    // seconds, at most `maxDuration`; at the end the target is set exactly and
    // `onComplete` runs. A speed that is not positive takes `maxDuration`.
    // The tween dies with the view.
    static Engine::Tween InterpolateScrollPosition(Engine::ScrollRect& view, glm::vec2 target, float speed,
                                                   float maxDuration, std::function<void()> onComplete = {},
                                                   Engine::Ease ease = Engine::Ease::Unset);
    static Engine::Tween FocusAtPointAsync(Engine::ScrollRect& view, glm::vec2 point, float speed, float maxDuration,
                                           Engine::Ease ease = Engine::Ease::Unset);
    // With `scaleItem` the item, once reached, is set to scale 1 and punched
    // by 0.05 for 0.5 s.
    static Engine::Tween FocusOnItemAsync(Engine::ScrollRect& view, Engine::RectTransform& item, float speed,
                                          float maxDuration, bool scaleItem, Engine::Ease ease = Engine::Ease::Unset);

    static constexpr float ItemPunch = 0.05f;
    static constexpr float ItemPunchDuration = 0.5f;
};

}  // namespace Brask::UICore
