#pragma once

#include <string>

#include <glm/glm.hpp>

#include "ui_framework/Direction.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {

class TooltipParams;

// What the tooltips controller needs of a tooltip.
class ITooltipInternal {
public:
    virtual ~ITooltipInternal() = default;

    virtual Engine::RectTransform* GetRectTransform() const = 0;
    virtual const TooltipParams& Params() const = 0;
    virtual glm::vec3 CachedTargetCenter() const = 0;
    // Whether the layout must be rebuilt before the tooltip is measured.
    virtual bool HasDynamicLayout() const = 0;
    // 0: use the current width.
    virtual float CustomWidth() const = 0;
    virtual float MinWidth() const = 0;
    virtual const std::string& Name() const = 0;
    virtual Engine::Image* TargetRectOverlay() const = 0;
    virtual void Initialize(const TooltipParams& params) = 0;
    virtual void ActivateArrow(Direction direction) = 0;
    // Null when the tooltip has no arrows at all.
    virtual Engine::RectTransform* GetArrow(Direction direction) const = 0;
    virtual void CacheTargetCenter(const glm::vec3& position) = 0;
    virtual glm::vec3 CalculateTargetCenter() const = 0;
};

}  // namespace Brask::UICore
