/*
 * Ticks a clock by chaining one tween per step: each completion counts the step, punches the dial
 * and starts the next. The hand's angle lives in a field that the tween reads and writes, and the
 * transform only receives a copy. Enabling restarts from zero, and disabling stops the chain and
 * sets both parts upright.
 */
#include "hud/anim/ClockAnimation.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void ClockAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_clockBackgroundRect", _clockBackgroundRect);
    fields.Reference("_minuteHandPivotRect", _minuteHandPivotRect);
}

void ClockAnimation::StopAll() {
    // This tween has the component as its target, not the minute hand, so the kills by transform
    // below would not reach it.
    _handTween.Kill();
    if (Engine::Transform* dial = _clockBackgroundRect.Get()) Engine::Tweens::Kill(dial, true);
    if (Engine::Transform* minute = _minuteHandPivotRect.Get()) Engine::Tweens::Kill(minute, true);
}

void ClockAnimation::OnEnable() {
    StopAll();
    _steps = 0;
    Engine::Transform* minute = _minuteHandPivotRect.Get();
    if (minute == nullptr) return;
    minute->SetLocalEulerAngles(glm::vec3(0.0f));
    _handAngle = 0.0f;
    Step();
}

// One loop: each adds a further step from where the last one ended. The
// angle is kept here: Euler angles read back from the rotation wrap.
void ClockAnimation::Step() {
    // The chain ends here once the minute hand is gone, because no further tween is started.
    if (_minuteHandPivotRect.Get() == nullptr) return;
    // Targets are counted from zero and never wrapped: steps 0, 3 and 4 aim at -90, -360 and -450.
    // Wrapping -450 to -90 would send the hand backwards.
    const float target = StepDegrees * static_cast<float>(_steps + 1);
    _handTween = Engine::Tweens::To([this] { return _handAngle; },
                                    [this](float angle) {
                                        _handAngle = angle;
                                        if (Engine::Transform* minute = _minuteHandPivotRect.Get())
                                            minute->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, angle));
                                    },
                                    target, StepDuration)
                     .SetEase(Engine::Ease::OutQuart)
                     .SetTarget(this)
                     .OnComplete([this] {
                         // Count before calling Step, which derives its target from the counter;
                         // otherwise the hand would aim at the angle it has already reached.
                         ++_steps;
                         if (Engine::Transform* dial = _clockBackgroundRect.Get()) {
                             // Puts the dial at its base scale first, so what is left of an
                             // earlier punch does not become the base of this one.
                             dial->SetLocalScale(glm::vec3(1.0f, 1.0f, 0.0f));
                             Engine::TransformTweens::PunchScale(*dial, glm::vec3(0.075f, 0.075f, 0.0f), 0.15f, 17,
                                                                 17.0f)
                                 .SetEase(Engine::Ease::Linear);
                         }
                         Step();
                     });
}

// The step count is kept until the next enable, so StepsDone still answers for the run that has
// just stopped.
void ClockAnimation::OnDisable() {
    StopAll();
    _handAngle = 0.0f;
    if (Engine::Transform* minute = _minuteHandPivotRect.Get()) minute->SetLocalEulerAngles(glm::vec3(0.0f));
    if (Engine::Transform* dial = _clockBackgroundRect.Get()) dial->SetLocalScale(glm::vec3(1.0f, 1.0f, 0.0f));
}

}  // namespace Tundralis::UI
