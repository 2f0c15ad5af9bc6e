/*
 * Builds a two-step scale sequence on the component's own transform, started by OnEnable when the
 * flag is set or by a caller, who gets the handle back; OnDisable kills it.
 */
#include "hud/anim/ScaleUpDownAnimation.h"

#include <algorithm>

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void ScaleUpDownAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _punch = fields.Vec3("_punch", _punch);
    _upEase = ReadEase(fields, "_upEase", _upEase);
    _downEase = ReadEase(fields, "_downEase", _downEase);
    _totalDuration = fields.Float("_totalDuration", _totalDuration);
    _upPhase01 = fields.Float("_upPhase01", _upPhase01);
    _overshoot = fields.Float("_overshoot", _overshoot);
    _playOnEnable = fields.Bool("_playOnEnable", _playOnEnable);
    _useUnscaledTime = fields.Bool("_useUnscaledTime", _useUnscaledTime);
}

Engine::Sequence ScaleUpDownAnimation::Play() {
    // A replay must stop the previous run first, or two sequences would write the same scale.
    _tween.Kill();
    Engine::Transform& rect = *GetTransform();
    rect.SetLocalScale(glm::vec3(0.0f));
    const float total = std::max(_totalDuration, MinTotal);
    // With the defaults, 0.6 s split at 0.5 gives 0.3 s up and 0.3 s down; a split of 1 leaves the
    // way down MinDown rather than zero.
    const float up = total * Engine::Math::Clamp01(_upPhase01);
    _tween = Engine::Tweens::NewSequence();
    _tween.Append(Engine::TransformTweens::Scale(rect, _punch, up).SetEase(_upEase));
    _tween.Append(Engine::TransformTweens::Scale(rect, glm::vec3(0.0f), std::max(total - up, MinDown)).SetEase(_downEase));
    if (_useUnscaledTime) _tween.SetUnscaled(true);
    return _tween;
}

void ScaleUpDownAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void ScaleUpDownAnimation::OnDisable() { _tween.Kill(); }

}  // namespace Tundralis::UI
