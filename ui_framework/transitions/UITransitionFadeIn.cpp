/*
 * Runs the fade-in as a single tween whose completion reports to the caller; a new Play, Interrupt
 * or destruction kills it first, which drops the pending callback.
 */
#include "ui_framework/transitions/UITransitionFadeIn.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Brask::UICore {

// The completion handler captures this object, so the tween must not outlive it.
UITransitionFadeIn::~UITransitionFadeIn() { _tween.Kill(); }

void UITransitionFadeIn::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_canvasGroup", _canvasGroup);
    _duration = fields.Float("_duration", _duration);
}

void UITransitionFadeIn::SetCanvasGroup(Engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

void UITransitionFadeIn::Play(FinishCallback finishCallback) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    _tween.Kill();
    _tween = {};
    if (group == nullptr) {
        // Nothing to fade; holding the window queue forever would be worse.
        if (finishCallback) finishCallback();
        return;
    }
    // Applied at once, so a group left opaque starts from transparent.
    group->SetAlpha(0.0f);
    _tween = Engine::PropertyTweens::Alpha(*group, 1.0f, _duration)
                 .SetUnscaled(true)
                 .OnComplete([this, callback = std::move(finishCallback)] {
                     // Cleared before the callback, which may call Play again and store a new
                     // tween here.
                     _tween = {};
                     if (callback) callback();
                 });
}

void UITransitionFadeIn::Interrupt() {
    _tween.Kill();
    _tween = {};
}

}  // namespace Brask::UICore
