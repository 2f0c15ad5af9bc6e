#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHost.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::UI {

// Shakes the element's Z rotation, then rests `_interval`, over and over,
// starting `_delay` seconds of game time after it is enabled.
class ShakingAnimation : public Engine::Component, public Engine::RoutineHost<ShakingAnimation> {
public:
    ENGINE_CLASS(ShakingAnimation, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsShaking() const { return _animation.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartAfterDelay(float delay);
    void StartAnimation();

    float _interval = 1.5f;
    float _strength = 5.0f;
    float _cycleDuration = 1.5f;
    float _delay = 0.0f;
    int _loopsCount = 2147483647;
    Engine::Ease _easeType = Engine::Ease::OutBounce;
    Engine::Sequence _animation;
    Engine::RoutineHandle _startRoutine;
};

}  // namespace Tundralis::UI
