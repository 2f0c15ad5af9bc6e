#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

// Grows a rectangle (or the transition's own object) from a starting scale to
// 1 with an overshooting ease. Runs on unscaled time unless the template says
// otherwise: a scaled one would not end at time scale 0 and hold the queue.
class UITransitionScaleUp : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionScaleUp, UITransitionBase)
    ~UITransitionScaleUp() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;

    void SetScalingObject(Engine::RectTransform* scalingObject);
    void SetDuration(float duration) { _duration = duration; }
    void SetStartingScale(float scale) { _startingScale = scale; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

private:
    Engine::Ref<Engine::RectTransform> _scalingObject;
    float _duration = 0.35f;
    float _startingScale = 0.0f;
    bool _unscaled = true;
    Engine::Tween _tween;
};

}  // namespace Brask::UICore
