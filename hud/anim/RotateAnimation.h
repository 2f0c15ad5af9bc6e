/*
 * Declares a rotation component whose authored settings are applied when Play builds its sequence.
 * Changing a setting therefore affects the next Play, not a turn already running.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Sequence.h"

namespace Tundralis::UI {

// Turns the element about Z to `_degrees`, taken literally (360 is a full
// turn), optionally looping.
class RotateAnimation : public Engine::Component {
public:
    ENGINE_CLASS(RotateAnimation, Component)
    static constexpr float MinDuration = 0.01f;
    void ReadFields(Engine::FieldReader& fields) override;

    // Returns the sequence the component itself keeps; the next Play or a disable kills it under
    // the caller.
    Engine::Sequence Play();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _degrees = 360.0f;
    float _duration = 0.6f;
    Engine::Ease _ease = Engine::Ease::Linear;
    // Off by default, so an owner has to call Play.
    bool _playOnEnable = false;
    bool _loop = false;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    // Read only while _loop is set; -1 repeats without end.
    int _loops = -1;
    bool _useUnscaledTime = false;
    bool _resetRotationOnDisable = true;
    Engine::Sequence _tween;
};

}  // namespace Tundralis::UI
