#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/tooltips/ArrowsByDirection.h"
#include "ui_framework/tooltips/ITooltipInternal.h"
#include "ui_framework/tooltips/TooltipParams.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {

// A small UI entity beside a target, pointing at it with the arrow of the
// side it was placed on. Feature tooltips derive from it.
class Tooltip : public UIEntity, public ITooltipInternal {
public:
    ENGINE_CLASS(Tooltip, UIEntity)
    static constexpr float BaseOffsetFromTarget = 0.0f;

    Tooltip();
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::RectTransform* GetRectTransform() const override { return _rectTransform.Get(); }
    const TooltipParams& Params() const override { return _params; }
    glm::vec3 CachedTargetCenter() const override { return _cachedTargetCenter; }
    const std::string& Name() const override { return GetName(); }
    Engine::Image* TargetRectOverlay() const override { return _targetRectOverlay.Get(); }
    void Initialize(const TooltipParams& params) override { _params = params; }
    void ActivateArrow(Direction direction) override;
    Engine::RectTransform* GetArrow(Direction direction) const override;
    void CacheTargetCenter(const glm::vec3& position) override { _cachedTargetCenter = position; }
    // The world centre of the target rectangle, else the target screen point.
    glm::vec3 CalculateTargetCenter() const override;

    bool HasDynamicLayout() const override = 0;
    float CustomWidth() const override { return 0.0f; }
    float MinWidth() const override { return 100.0f; }

    // What templates author, for tooltips assembled in code.
    void SetRectTransform(Engine::RectTransform* rectTransform);
    void SetArrows(std::vector<ArrowsByDirection> arrows) { _arrows = std::move(arrows); }
    void SetTargetRectOverlay(Engine::Image* overlay);

    // Set by the controller when it starts hiding the tooltip, so a held
    // touch does not restart the hide every frame.
    bool IsHideRequested() const { return _isHideRequested; }
    void MarkHideRequested() { _isHideRequested = true; }

protected:
    // The overlay comes back only when placement has a target rectangle.
    // Subclasses overriding it call this one.
    void OnShowingStarted() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    std::vector<ArrowsByDirection> _arrows;
    Engine::Ref<Engine::Image> _targetRectOverlay;
    glm::vec3 _cachedTargetCenter{0.0f};
    TooltipParams _params;
    bool _isHideRequested = false;
};

}  // namespace Brask::UICore
