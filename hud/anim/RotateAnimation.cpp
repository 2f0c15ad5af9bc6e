/*
 * Builds a rotation sequence from the authored settings and keeps its handle so that a replay or a
 * disable can stop it. Play can be called by an owner or, if so authored, by OnEnable; both take
 * the same path.
 */
#include "hud/anim/RotateAnimation.h"

#include <algorithm>

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void RotateAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _degrees = fields.Float("_degrees", _degrees);
    _duration = fields.Float("_duration", _duration);
    _ease = ReadEase(fields, "_ease", _ease);
    _playOnEnable = fields.Bool("_playOnEnable", _playOnEnable);
    _loop = fields.Bool("_loop", _loop);
    _loopType = ReadLoopType(fields, "_loopType", _loopType);
    _loops = fields.Int("_loops", _loops);
    _useUnscaledTime = fields.Bool("_useUnscaledTime", _useUnscaledTime);
    _resetRotationOnDisable = fields.Bool("_resetRotationOnDisable", _resetRotationOnDisable);
}

Engine::Sequence RotateAnimation::Play() {
    _tween.Kill();
    _tween = Engine::Tweens::NewSequence();
    // The lower bound turns a duration of 0 or less into 0.01 s, so that a looping sequence has a
    // length to advance through.
    _tween.Append(Engine::TransformTweens::LocalRotateEuler(*GetTransform(), glm::vec3(0.0f, 0.0f, _degrees),
                                                            std::max(_duration, MinDuration))
                      .SetEase(_ease));
    // Without _loop the authored count and loop type have no effect and the turn plays once.
    if (_loop) _tween.SetLoops(_loops, _loopType);
    if (_useUnscaledTime) _tween.SetUnscaled(true);
    return _tween;
}

void RotateAnimation::OnEnable() {
    if (_playOnEnable) Play();
}

void RotateAnimation::OnDisable() {
    _tween.Kill();
    // The glm constructor takes w first, so this is the identity rotation, not the one the element
    // had before it played.
    if (_resetRotationOnDisable) GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace Tundralis::UI
