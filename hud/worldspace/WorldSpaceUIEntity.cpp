/*
 * Runs the show and hide cycle shared by world-space elements. Show and Hide each drop the other's
 * sequence, then ask a virtual method for a new one; an empty result means nothing is left to wait
 * for. A hide reports its end through HideCompletion, which raises HideAnimationCompleted, and a
 * listener may release the element inside that call.
 */
#include "hud/worldspace/WorldSpaceUIEntity.h"

#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

HideCompletion::HideCompletion(WorldSpaceUIEntity& entity) : _entity(&entity) {}

void HideCompletion::operator()() const {
    if (WorldSpaceUIEntity* entity = _entity.Get()) entity->HideAnimationCompleted.Raise(*entity);
}

WorldSpaceUIEntity::~WorldSpaceUIEntity() = default;

// No owner was set, or the shared record's own pointer is null: both read as none.
WorldSpaceUIOwner* WorldSpaceUIEntity::Owner() const { return _owner != nullptr ? _owner->owner : nullptr; }

void WorldSpaceUIEntity::SetOwner(WorldSpaceUIOwner* owner) {
    if (owner == nullptr) _owner.reset();
    else _owner = owner->Life();
}

void WorldSpaceUIEntity::Forget(std::optional<Engine::Sequence>& sequence) {
    // The handle is emptied as well as killed, because Show and Hide take an empty one to mean
    // that nothing was played.
    if (sequence) sequence->Kill(false);
    sequence.reset();
}

void WorldSpaceUIEntity::Show(float lifetimeEnd) {
    _lifetimeEnd = lifetimeEnd;
    Forget(_hideAnimation);
    // A finished sequence is normally discarded by the tween system and then
    // counts as played; only one kept alive after completing is replayed.
    const bool replay = !_showAnimation || (_showAnimation->IsActive() && _showAnimation->IsComplete());
    // While a show sequence is held, a second Show with no Hide between ends here, having changed
    // only the lifetime end.
    if (!replay) return;
    Forget(_showAnimation);
    _showAnimation = PlayShowAnimation();
}

void WorldSpaceUIEntity::Hide(bool instantly) {
    // With this handle emptied, the next Show plays its animation again.
    Forget(_showAnimation);
    if (instantly) {
        Forget(_hideAnimation);
        HideAnimationCompleted.Raise(*this);
        return;
    }
    // A held hide blocks another one, unless it has completed and is still active; then it is
    // dropped and played anew.
    if (_hideAnimation) {
        if (!(_hideAnimation->IsActive() && _hideAnimation->IsComplete())) return;
        Forget(_hideAnimation);
    }
    std::optional<Engine::Sequence> hide = PlayHideAnimation(HideCompletion(*this));
    // The default hide completes (and may release this element) before it returns.
    if (hide) _hideAnimation = hide;
}

std::optional<Engine::Sequence> WorldSpaceUIEntity::PlayHideAnimation(HideCompletion completion) {
    completion();
    return std::nullopt;
}

std::optional<Engine::Sequence> WorldSpaceUIEntity::FadeIn(Engine::CanvasGroup* group, float seconds) {
    if (group == nullptr) return std::nullopt;
    // Set at once, so the group is already transparent before the sequence takes its first step.
    group->SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::PropertyTweens::Alpha(*group, 0.0f, 0.0f));
    sequence.Append(Engine::PropertyTweens::Alpha(*group, 1.0f, seconds));
    return sequence;
}

std::optional<Engine::Sequence> WorldSpaceUIEntity::FadeOut(Engine::CanvasGroup* group, float seconds,
                                                           HideCompletion completion) {
    if (group == nullptr) {
        // Whoever waits for the event still has to hear that the hide ended, even with nothing to
        // fade.
        completion();
        return std::nullopt;
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::PropertyTweens::Alpha(*group, 0.0f, seconds));
    sequence.AppendCallback(completion);
    return sequence;
}

Engine::RectTransform* WorldSpaceUIEntity::RectTransform() {
    // Covers calls made before Awake and a cached reference that has gone; the result can still be
    // null.
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    return _rectTransform.Get();
}

void WorldSpaceUIEntity::Awake() { _rectTransform = GetComponent<Engine::RectTransform>(); }

// An override has to call this, as LowLevelView does, or the held sequences are not stopped here.
void WorldSpaceUIEntity::OnDestroy() {
    ComponentReactiveObserver::OnDestroy();
    Forget(_showAnimation);
    Forget(_hideAnimation);
}

}  // namespace Tundralis::UI
