#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Brask::UICore {

// Fades a canvas group out from its current alpha to 0 on unscaled time; the
// alpha goes back to 1 when the entity's object is deactivated, so the next
// show starts opaque.
class UITransitionFadeOut : public UITransitionBase {
public:
    ENGINE_CLASS(UITransitionFadeOut, UITransitionBase)
    ~UITransitionFadeOut() override;
    void ReadFields(Engine::FieldReader& fields) override;

    void Play(FinishCallback finishCallback) override;
    void Interrupt() override;

    void SetCanvasGroup(Engine::CanvasGroup* canvasGroup);
    void SetDuration(float duration) { _duration = duration; }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _duration = 0.1f;
    Engine::Tween _tween;
};

}  // namespace Brask::UICore
