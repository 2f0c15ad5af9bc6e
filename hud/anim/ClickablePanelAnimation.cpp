/*
 * Drives a panel's root through a timed show and hide, moving its x and, where there is a canvas
 * group, its alpha. A finished show starts the hide by itself, and a finished hide deactivates the
 * root. Both begin by killing both sequences, so a show and a hide never compete for the same
 * position.
 */
#include "hud/anim/ClickablePanelAnimation.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/ClickablePanel.h"

namespace Tundralis::UI {

namespace {

// Only the x of the anchored position.
Engine::Tween AnchoredX(Engine::RectTransform& rect, float x, float duration) {
    // The setter reads the position afresh at every update, so a y changed by something else
    // during the slide survives.
    return Engine::PropertyTweens::Make(
        rect, x, duration, [](Engine::RectTransform& r) { return float(r.GetAnchoredPosition().x); },
        [](Engine::RectTransform& r, float value) {
            glm::vec2 position = r.GetAnchoredPosition();
            position.x = value;
            r.SetAnchoredPosition(position);
        });
}

}  // namespace

void ClickablePanelAnimation::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_panel", _panel);
}

// The outside place is the root's own width, so a panel 400 wide waits at x 400 and rests at x 0.
// Without a panel or root the answer is 0.
float ClickablePanelAnimation::OutsidePosition() const {
    Brask::UICore::ClickablePanel* panel = _panel.Get();
    Engine::RectTransform* root = panel != nullptr ? panel->Root() : nullptr;
    return root != nullptr ? root->GetSize().x : 0.0f;
}

void ClickablePanelAnimation::StartShowAnimation(float visibilityDuration) {
    KillAllAnimations();
    Brask::UICore::ClickablePanel* panel = _panel.Get();
    Engine::RectTransform* root = panel != nullptr ? panel->Root() : nullptr;
    if (root == nullptr) return;
    Engine::CanvasGroup* group = panel->CanvasGroup();
    // A finished hide leaves the root inactive, so it has to be switched on again before it can be
    // seen sliding in.
    root->GetGameObject()->SetActive(true);
    const float outside = OutsidePosition();
    _showAnimation = Engine::Tweens::NewSequence();
    // The zero-length tweens at time 0 put the panel outside and transparent for the leading
    // second. The slide and fade then share 1.0 to 1.4 s, and the appended hold follows them: with
    // a visibilityDuration of 3 the hide starts at 4.4 s.
    _showAnimation.AppendInterval(LeadingInterval);
    if (group != nullptr) _showAnimation.Insert(0.0f, Engine::PropertyTweens::Alpha(*group, 0.0f, 0.0f));
    _showAnimation.Insert(0.0f, AnchoredX(*root, outside, 0.0f));
    _showAnimation.Insert(LeadingInterval, AnchoredX(*root, 0.0f, SlideDuration).SetEase(Engine::Ease::InOutBack));
    if (group != nullptr)
        _showAnimation.Insert(LeadingInterval,
                              Engine::PropertyTweens::Alpha(*group, 1.0f, SlideDuration).SetEase(Engine::Ease::InOutBounce));
    _showAnimation.AppendInterval(visibilityDuration);
    _showAnimation.OnComplete([this] { StartHideAnimation(); });
}

// May be called before the show has ended: the slide has no start value of its own and leaves from
// wherever the panel stands.
void ClickablePanelAnimation::StartHideAnimation() {
    KillAllAnimations();
    Brask::UICore::ClickablePanel* panel = _panel.Get();
    Engine::RectTransform* root = panel != nullptr ? panel->Root() : nullptr;
    if (root == nullptr) return;
    Engine::CanvasGroup* group = panel->CanvasGroup();
    _hideAnimation = Engine::Tweens::NewSequence();
    _hideAnimation.Append(AnchoredX(*root, OutsidePosition(), SlideDuration).SetEase(Engine::Ease::InOutBack));
    if (group != nullptr)
        _hideAnimation.Join(Engine::PropertyTweens::Alpha(*group, 0.0f, SlideDuration).SetEase(Engine::Ease::OutQuad));
    // The root may be destroyed while the slide runs, so the callback checks a weak reference
    // before deactivating it.
    Engine::Ref<Engine::RectTransform> weak(root);
    _hideAnimation.OnComplete([weak] {
        if (Engine::RectTransform* live = weak.Get()) live->GetGameObject()->SetActive(false);
    });
}

void ClickablePanelAnimation::KillAllAnimations() {
    _showAnimation.Kill();
    _hideAnimation.Kill();
}

}  // namespace Tundralis::UI
