/*
 * Collects the target and placement options of a tooltip. A constructor fixes the kind of target,
 * then the chained calls each change one option and return the same object.
 */
#include "ui_framework/tooltips/TooltipParams.h"

#include "framework/BraskLogger.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

TooltipParams::TooltipParams(Engine::RectTransform* targetRectTransform, ITooltipsOwner* owner)
    : _targetRectTransform(targetRectTransform), _owner(owner) {
    // The size is taken once, so a dynamic target is followed in position but not in later
    // resizing. A null target leaves the default rectangle.
    if (targetRectTransform != nullptr) _targetRect = targetRectTransform->GetRect();
}

TooltipParams::TooltipParams(const glm::vec3& targetScreenPosition)
    : _targetRect(targetScreenPosition.x, targetScreenPosition.y, 0.0f, 0.0f),
      _targetScreenPosition(targetScreenPosition) {}

TooltipParams& TooltipParams::MakeDynamic() {
    // Following means measuring the rectangle again each frame, which a fixed point cannot offer.
    if (!_targetRectTransform) {
        BraskLogger::LogError("Can't make tooltip dynamic when target rect transform is null.");
        return *this;
    }
    _isTargetDynamic = true;
    return *this;
}

TooltipParams& TooltipParams::PreferDirection(Direction direction) {
    _preferablePointerDirection = direction;
    return *this;
}

TooltipParams& TooltipParams::ForceDirection(Direction direction) {
    _forcedPointerDirection = direction;
    return *this;
}

TooltipParams& TooltipParams::UseCustomBounds(Engine::RectTransform* rectTransform) {
    _customBounds = rectTransform;
    return *this;
}

TooltipParams& TooltipParams::UsePrecalculatedTargetCenter(const glm::vec3& center) {
    _precalculatedTargetCenter = center;
    return *this;
}

TooltipParams& TooltipParams::SetOffset(float offset) {
    _offset = offset;
    return *this;
}

TooltipParams& TooltipParams::CloseOnAnyInput() {
    _mustBeClosedOnAnyInput = true;
    return *this;
}

}  // namespace Brask::UICore
