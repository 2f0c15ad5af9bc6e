/*
 * Sets a transform to a starting scale and tweens it to 1, calling the finish callback when the
 * tween completes. One tween handle is shared by Play, Interrupt and the destructor, so at most
 * one run is held at a time.
 */
#include "ui_framework/transitions/UITransitionScaleUp.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

UITransitionScaleUp::~UITransitionScaleUp() { _tween.Kill(); }

void UITransitionScaleUp::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_scalingObject", _scalingObject);
    _duration = fields.Float("_duration", _duration);
    _startingScale = fields.Float("_startingScale", _startingScale);
    _unscaled = fields.Bool("_unscaled", _unscaled);
}

void UITransitionScaleUp::SetScalingObject(Engine::RectTransform* scalingObject) { _scalingObject = scalingObject; }

void UITransitionScaleUp::Play(FinishCallback finishCallback) {
    _tween.Kill();
    _tween = {};
    Engine::RectTransform* rect = _scalingObject.Get();
    // Without a rectangle to scale, the transition scales its own object.
    Engine::Transform* target = rect != nullptr ? rect->GetTransform() : GetTransform();
    // Set before the tween is made, so that the growth begins here and not at the current scale.
    target->SetLocalScale(glm::vec3(_startingScale));
    _tween = Engine::TransformTweens::Scale(*target, 1.0f, _duration)
                 .SetEase(Engine::Ease::OutBack)
                 .SetUnscaled(_unscaled)
                 .OnComplete([this, callback = std::move(finishCallback)] {
                     // Cleared before the callback, which may call Play again; clearing afterwards
                     // would drop the handle of the new tween.
                     _tween = {};
                     if (callback) callback();
                 });
}

void UITransitionScaleUp::Interrupt() {
    _tween.Kill();
    _tween = {};
}

}  // namespace Brask::UICore
