/*
 * Fades a canvas group out to alpha 0 on unscaled time and then reports completion, or reports at
 * once when there is no group. Disabling the component makes the group opaque again.
 */
#include "ui_framework/transitions/UITransitionFadeOut.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Brask::UICore {

UITransitionFadeOut::~UITransitionFadeOut() { _tween.Kill(); }

void UITransitionFadeOut::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_canvasGroup", _canvasGroup);
    _duration = fields.Float("_duration", _duration);
}

void UITransitionFadeOut::SetCanvasGroup(Engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

void UITransitionFadeOut::Play(FinishCallback finishCallback) {
    _tween.Kill();
    _tween = {};
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        if (finishCallback) finishCallback();
        return;
    }
    // No starting alpha is set, so a fade-in cut short at 0.4 fades on from 0.4 without a jump.
    _tween = Engine::PropertyTweens::Alpha(*group, 0.0f, _duration)
                 .SetUnscaled(true)
                 .OnComplete([this, callback = std::move(finishCallback)] {
                     // Emptied first, so a Play started by the callback keeps its own tween.
                     _tween = {};
                     if (callback) callback();
                 });
}

void UITransitionFadeOut::Interrupt() {
    _tween.Kill();
    _tween = {};
}

// Without this the group would stay at alpha 0 and be invisible when next shown without a fade-in.
void UITransitionFadeOut::OnDisable() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
}

}  // namespace Brask::UICore
