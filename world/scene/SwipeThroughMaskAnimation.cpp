/*
 * Moves a target rectangle horizontally across a mask with a tween. Update starts a sweep once
 * scaled game time reaches the next play time; Play measures both rectangles, sets the two end
 * positions and drives MoveTo with a value running from 0 to 1. OnDisable kills a running sweep.
 */
#include "world/scene/SwipeThroughMaskAnimation.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::Gameplay {

void SwipeThroughMaskAnimation::Configure(Engine::RectTransform* mask, Engine::RectTransform* target,
                                          float swipeDuration, float cooldown, bool playOnUpdate) {
    _maskRect = Engine::Ref<Engine::RectTransform>(mask);
    _targetRect = Engine::Ref<Engine::RectTransform>(target);
    _swipeDuration = swipeDuration;
    _cooldown = cooldown;
    _playOnUpdate = playOnUpdate;
}

void SwipeThroughMaskAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_maskRect", _maskRect);
    fields.Reference("_targetRect", _targetRect);
    _playOnUpdate = fields.Bool("_playOnUpdate", _playOnUpdate);
    _swipeDuration = fields.Float("_swipeDuration", _swipeDuration);
    _cooldown = fields.Float("_cooldown", _cooldown);
    _moveCurve = Engine::AnimationCurve::Read(fields, "_moveCurve", _moveCurve);
}

void SwipeThroughMaskAnimation::Update() {
    if (_playOnUpdate && Engine::Time::ScaledTime() >= _nextPlayTime) Play();
}

void SwipeThroughMaskAnimation::OnDisable() {
    _sequence.Kill();
    _sequence = Engine::Tween();
}

void SwipeThroughMaskAnimation::Play() {
    if (!_maskRect || !_targetRect) return;
    // Sizes must be current before the sweep's ends are measured.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_maskRect);
    // Half of both widths puts the target just past the mask's edge: a mask of 200 and a target of
    // 40 give 120, so the sweep runs from -120 to 120.
    const float x = _maskRect->GetRect().width / 2.0f + _targetRect->GetRect().width / 2.0f;
    _startX = -x;
    _endX = x;
    _sequence.Kill();
    MoveTo(0.0f);
    // The tween may outlive this component, so the setter goes through a reference and does
    // nothing once the component is gone.
    Engine::Ref<SwipeThroughMaskAnimation> self(this);
    float u = 0.0f;
    _sequence = Engine::Tweens::To([u] { return u; },
                                   [self](float value) {
                                       if (SwipeThroughMaskAnimation* live = self.Get()) live->MoveTo(value);
                                   },
                                   1.0f, _swipeDuration);
    _sequence.SetTarget(GetGameObject());
    // The cooldown counts from the start of a sweep: with 0.9 and 2.5 seconds, about 1.6 remain
    // between sweeps at normal time scale.
    _nextPlayTime = Engine::Time::ScaledTime() + _cooldown;
}

void SwipeThroughMaskAnimation::MoveTo(float u) {
    if (!_targetRect) return;
    // The clamp keeps a curve that overshoots from carrying the target past either end; an empty
    // curve gives linear motion.
    const float c = _moveCurve.Empty() ? u : std::clamp(_moveCurve.Evaluate(u), 0.0f, 1.0f);
    const glm::vec2 position = _targetRect->GetAnchoredPosition();
    _targetRect->SetAnchoredPosition({_startX + c * (_endX - _startX), position.y});
}

}  // namespace Tundralis::Gameplay
