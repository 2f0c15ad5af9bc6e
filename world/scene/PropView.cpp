/*
 * Shows and hides an object by scaling it to 1 or 0, with separate settings for each direction.
 * Show and Hide both stop whatever is running before they act, so at most one of the two
 * animations drives the scale. The object is activated before it grows and deactivated after it
 * has shrunk. The immediate variants change the state at once and raise no sound event.
 */
#include "world/scene/PropView.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay {

namespace {

PropView::Animation ReadAnimation(const Engine::FieldReader& fields, const std::string& kind) {
    PropView::Animation animation;
    animation.duration = fields.Float("_" + kind + "AnimationDuration", 0.5f);
    // Some keys carry the kind with a capital: "show" becomes "Show", as in `_useShowTimeOffset`,
    // while `_showAnimationDuration` keeps it as is. The arithmetic needs a non-empty kind that
    // starts with a lowercase ASCII letter.
    const std::string capital = std::string(1, static_cast<char>(kind[0] - 'a' + 'A')) + kind.substr(1);
    animation.useTimeOffset = fields.Bool("_use" + capital + "TimeOffset");
    animation.timeOffset = fields.Float("_timeOffsetFor" + capital + "Animation");
    animation.useEase = fields.Bool("_use" + capital + "AnimationEase");
    const std::string ease = fields.String("_" + kind + "AnimationEase", "Linear");
    if (!Engine::TryParseEase(ease, animation.ease))
        fields.Fail("_" + kind + "AnimationEase", "'" + ease + "' is no ease");
    return animation;
}

}  // namespace

void PropView::ReadFields(Engine::FieldReader& fields) {
    _show = ReadAnimation(fields, "show");
    _hide = ReadAnimation(fields, "hide");
}

void PropView::Setup(Animation show, Animation hide) {
    _show = show;
    _hide = hide;
}

void PropView::StopAnimations() {
    _showAnimation.Kill();
    _hideAnimation.Kill();
}

Engine::Sequence PropView::Animate(const Animation& animation, float scale) {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    Engine::Tween grow = Engine::TransformTweens::Scale(*GetTransform(), scale, animation.duration);
    if (animation.useEase) grow.SetEase(animation.ease);
    sequence.Append(grow);
    if (animation.useTimeOffset) sequence.SetDelay(animation.timeOffset);
    sequence.SetTarget(this);
    return sequence;
}

void PropView::Show(bool immediately, bool withSound) {
    // Needed before anything else: a hide left running would go on shrinking the object and
    // deactivate it when it completes.
    StopAnimations();
    if (immediately) {
        // An earlier hide may have left the scale at 0 or part of the way there.
        GetTransform()->SetLocalScale(glm::vec3(1.0f));
        GetGameObject()->SetActive(true);
    } else {
        GetGameObject()->SetActive(true);
        // The scale is not reset first, so a show that interrupts a hide does not jump back to 0.
        _showAnimation = Animate(_show, 1.0f);
        if (withSound) ShownSoundEvent.Raise();
    }
    _isShown = true;
}

void PropView::Hide(bool immediately, bool withSound) {
    StopAnimations();
    if (immediately) {
        GetGameObject()->SetActive(false);
    } else {
        _hideAnimation = Animate(_hide, 0.0f);
        // The callback holds a reference it can test rather than a bare `this`, because it runs
        // later, when the view may be gone.
        Engine::Ref<PropView> self(this);
        _hideAnimation.OnComplete([self] {
            if (PropView* view = self.Get()) view->GetGameObject()->SetActive(false);
        });
        if (withSound) HiddenSoundEvent.Raise();
    }
    // Changes at once, even though an animated hide keeps the object active until the sequence
    // completes.
    _isShown = false;
}

// Keeps the sequences from driving the transform of a destroyed view.
void PropView::OnDestroy() { StopAnimations(); }

}  // namespace Tundralis::Gameplay
