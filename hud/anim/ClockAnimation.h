#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

#include "platform/core/Transform.h"

namespace Tundralis::UI {

// A ticking clock: the minute hand steps a further -90 degrees each second
// and the dial is punched at every step.
class ClockAnimation : public Engine::Component {
public:
    ENGINE_CLASS(ClockAnimation, Component)
    static constexpr float StepDegrees = -90.0f;
    static constexpr float StepDuration = 1.0f;
    void ReadFields(Engine::FieldReader& fields) override;

    int StepsDone() const { return _steps; }
    float HandAngle() const { return _handAngle; }
    // What the template authors, for clocks built in code.
    void SetParts(Engine::Transform* dial, Engine::Transform* minuteHand) {
        _clockBackgroundRect = dial;
        _minuteHandPivotRect = minuteHand;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopAll();
    void Step();

    Engine::Ref<Engine::Transform> _clockBackgroundRect;
    Engine::Ref<Engine::Transform> _minuteHandPivotRect;
    Engine::Tween _handTween;
    int _steps = 0;
    float _handAngle = 0.0f;
};

}  // namespace Tundralis::UI
