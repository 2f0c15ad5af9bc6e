#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/ui/Rect.h"
#include "ui_framework/Direction.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

class ITooltipsOwner;

// What a tooltip points at and how it is placed; built by the caller with the
// chaining builder operations and kept by the tooltip.
class TooltipParams {
public:
    // Points at a UI rectangle; the owner's hiding closes the tooltip (none:
    // the independent owner).
    TooltipParams(Engine::RectTransform* targetRectTransform, ITooltipsOwner* owner);
    // Points at a fixed screen point, without an owner.
    explicit TooltipParams(const glm::vec3& targetScreenPosition);

    bool IsTargetDynamic() const { return _isTargetDynamic; }
    Direction PreferablePointerDirection() const { return _preferablePointerDirection; }
    Direction ForcedPointerDirection() const { return _forcedPointerDirection; }
    float Offset() const { return _offset; }
    bool MustBeClosedOnAnyInput() const { return _mustBeClosedOnAnyInput; }
    // The target's local rectangle when the parameters were built; only its size is used.
    const Engine::Rect& TargetRect() const { return _targetRect; }
    const glm::vec3& TargetScreenPosition() const { return _targetScreenPosition; }
    Engine::RectTransform* TargetRectTransform() const { return _targetRectTransform.Get(); }
    bool HasTargetRectTransform() const { return static_cast<bool>(_targetRectTransform); }
    ITooltipsOwner* Owner() const { return _owner; }
    const std::optional<glm::vec3>& PrecalculatedTargetCenter() const { return _precalculatedTargetCenter; }
    Engine::RectTransform* CustomBounds() const { return _customBounds.Get(); }

    // Needs a target rectangle; without one it logs and changes nothing.
    TooltipParams& MakeDynamic();
    TooltipParams& PreferDirection(Direction direction);
    TooltipParams& ForceDirection(Direction direction);
    TooltipParams& UseCustomBounds(Engine::RectTransform* rectTransform);
    TooltipParams& UsePrecalculatedTargetCenter(const glm::vec3& center);
    TooltipParams& SetOffset(float offset);
    TooltipParams& CloseOnAnyInput();

private:
    bool _isTargetDynamic = false;
    Direction _preferablePointerDirection = Direction::None;
    Direction _forcedPointerDirection = Direction::None;
    float _offset = 0.0f;
    bool _mustBeClosedOnAnyInput = false;
    Engine::Rect _targetRect;
    glm::vec3 _targetScreenPosition{0.0f};
    Engine::Ref<Engine::RectTransform> _targetRectTransform;
    ITooltipsOwner* _owner = nullptr;
    std::optional<glm::vec3> _precalculatedTargetCenter;
    Engine::Ref<Engine::RectTransform> _customBounds;
};

}  // namespace Brask::UICore
