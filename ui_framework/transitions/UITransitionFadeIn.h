/*
 * Declares a transition that holds the group it fades, the duration and the one tween in progress.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Brask::UICore {

// Fades a canvas group in from alpha 0 to 1 on unscaled time.
class UITransitionFadeIn : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionFadeIn, UITransitionBase)
    ~UITransitionFadeIn() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;

    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup);
    // Read when Play creates the tween, so set it beforehand.
    void SetDuration(float duration) { _duration = duration; }

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Also the default handed to the field reader for the authored duration.
    float _duration = 0.1f;
    // Empty while no fade is running.
    Engine::Tween _tween;
};

}  // namespace Brask::UICore
