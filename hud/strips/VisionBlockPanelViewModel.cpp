/*
 * Holds the blocker's opacity and animates it with a single tween. Each route that changes the
 * opacity goes through KillFade first, so a tween and a direct value do not compete. The
 * completion is kept in a member rather than in the tween, which lets KillFade discard it.
 */
#include "hud/strips/VisionBlockPanelViewModel.h"

#include <utility>

#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

// The tween's callbacks capture this, so it must be stopped before the members go.
VisionBlockPanelViewModel::~VisionBlockPanelViewModel() { KillFade(); }

bool VisionBlockPanelViewModel::IsFading() const { return _fadeTween.IsActive(); }

void VisionBlockPanelViewModel::SetOpacity(float opacity) {
    KillFade();
    _visionBlockOpacity.SetValue(opacity);
}

void VisionBlockPanelViewModel::Fade(float startValue, float endValue, float duration, Engine::Ease ease,
                                     std::function<void()> complete) {
    KillFade();
    // The property itself first changes when the tween calls its setter.
    _fadeValue = startValue;
    _fadeComplete = std::move(complete);
    _fadeTween = Engine::Tweens::To([this] { return _fadeValue; },
                                    [this](float value) {
                                        _fadeValue = value;
                                        _visionBlockOpacity.SetValue(value);
                                    },
                                    endValue, duration)
                     .SetEase(ease)
                     .SetTarget(this)
                     .OnComplete([this] {
                         // Cleared before the completion runs; clearing it afterwards would lose
                         // the handle of a fade started there.
                         _fadeTween = Engine::Tween();
                         // Taken first: the completion may start the next fade.
                         std::function<void()> done = std::move(_fadeComplete);
                         // A moved-from std::function has an unspecified value, so it is emptied
                         // explicitly.
                         _fadeComplete = nullptr;
                         if (done) done();
                     });
}

void VisionBlockPanelViewModel::FadeOut(float duration, Engine::Ease ease, std::function<void()> complete) {
    // Starts from the present opacity: at 0.3 it runs from 0.3 to 1 over the full duration.
    Fade(Opacity(), 1.0f, duration, ease, std::move(complete));
}

void VisionBlockPanelViewModel::FadeIn(float duration, Engine::Ease ease, std::function<void()> complete) {
    Fade(Opacity(), 0.0f, duration, ease, std::move(complete));
}

void VisionBlockPanelViewModel::Dispose() { KillFade(); }

void VisionBlockPanelViewModel::KillFade() {
    _fadeTween.Kill(false);
    _fadeTween = Engine::Tween();
    _fadeComplete = nullptr;
}

}  // namespace Tundralis::UI
