/*
 * Runs a looping shake-and-rest sequence whose life is tied to the component being enabled.
 * OnEnable starts it at once or through a waiting routine, and both ways end in StartAnimation,
 * which replaces the sequence in `_animation`. OnDisable cancels whichever of the two is pending
 * or running.
 */
#include "hud/anim/ShakingAnimation.h"

#include "hud/anim/AnimationFields.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void ShakingAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _interval = fields.Float("_interval", _interval);
    _strength = fields.Float("_strength", _strength);
    _cycleDuration = fields.Float("_cycleDuration", _cycleDuration);
    _delay = fields.Float("_delay", _delay);
    _loopsCount = fields.Int("_loopsCount", _loopsCount);
    _easeType = ReadEase(fields, "_easeType", _easeType);
}

void ShakingAnimation::OnEnable() {
    StopRoutine(_startRoutine);
    // A zero or negative delay starts the shake within this call instead of going through the
    // routine.
    if (_delay > 0.0f) _startRoutine = StartRoutine(StartAfterDelay(_delay));
    else StartAnimation();
}

Engine::Routine ShakingAnimation::StartAfterDelay(float delay) {
    co_yield Engine::WaitForSeconds(delay);
    StartAnimation();
}

void ShakingAnimation::StartAnimation() {
    _animation.Kill();
    _animation = Engine::Tweens::NewSequence();
    _animation.Append(Engine::TransformTweens::ShakeRotation(*GetTransform(), glm::vec3(0.0f, 0.0f, _strength),
                                                             _cycleDuration, 1, 90.0f, true)
                          .SetEase(_easeType));
    _animation.AppendInterval(_interval);
    _animation.SetLoops(_loopsCount, Engine::LoopType::Yoyo);
}

void ShakingAnimation::OnDisable() {
    // The waiting routine must be stopped too, or it could start a shake on a disabled element.
    StopRoutine(_startRoutine);
    _startRoutine = Engine::RoutineHandle();
    _animation.Kill();
}

}  // namespace Tundralis::UI
