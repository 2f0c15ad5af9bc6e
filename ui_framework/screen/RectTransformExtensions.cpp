/*
 * Resets a rectangle's offsets, pivot and anchored position but leaves its anchors alone, so they
 * decide what it covers.
 */
#include "ui_framework/screen/RectTransformExtensions.h"

#include <glm/glm.hpp>

#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

void RectTransformExtensions::MakeFullScreen(Engine::RectTransform& rect) {
    rect.SetOffsetMin(glm::vec2(0.0f));
    rect.SetOffsetMax(glm::vec2(0.0f));
    rect.SetPivot(glm::vec2(0.5f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
}

}  // namespace Brask::UICore
