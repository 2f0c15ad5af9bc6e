/*
 * Tweens the anchored position of a referenced rectangle to a set end point; playing and resetting
 * both stop the target's running tweens first, and do nothing without a target.
 */
#include "hud/anim/AnchorMovementUITweenAnimation.h"

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

void AnchorMovementUITweenAnimation::ReadFields(Engine::FieldReader& fields) {
    TweenAnimation::ReadFields(fields);
    fields.Reference("_target", _target);
    _startPosition = fields.Vec2("_startPosition", _startPosition);
    _endPosition = fields.Vec2("_endPosition", _endPosition);
}

void AnchorMovementUITweenAnimation::Play(bool shouldSkip) {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) return;
    // A tween left running would keep writing the position, even over the end point set by a skip.
    Engine::Tweens::Kill(target);
    if (shouldSkip) {
        target->SetAnchoredPosition(_endPosition);
        return;
    }
    // _startPosition is not used here; only Reset puts the rectangle there.
    Engine::PropertyTweens::AnchoredPosition(*target, _endPosition, _animTime)
        .SetEase(_ease)
        .SetDelay(_delay)
        .SetLoops(_loop, _loopType);
}

void AnchorMovementUITweenAnimation::Reset() {
    Engine::RectTransform* target = _target.Get();
    if (target == nullptr) return;
    Engine::Tweens::Kill(target);
    target->SetAnchoredPosition(_startPosition);
}

}  // namespace Tundralis::UI
