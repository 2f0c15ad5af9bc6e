/*
 * Builds the panel's two tween sequences and keeps at most one of them at a time. Each play method
 * stops what is running, then composes a new sequence over the panel and its decoration. Awake
 * records the resting position both of them use, so it must run before either is played; OnDestroy
 * kills whatever is left.
 */
#include "hud/gameplay/TaskViewAnimations.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void TaskViewAnimations::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_rectTransform", _rectTransform);
    fields.Reference("_completedState", _completedState);
}

void TaskViewAnimations::Setup(Engine::RectTransform* panel, Engine::Image* completedState) {
    _rectTransform = panel;
    _completedState = completedState;
}

void TaskViewAnimations::Awake() {
    // Read once, before an animation has moved the panel; a reading taken in mid-drop would make
    // that height the new resting place.
    if (Engine::RectTransform* panel = _rectTransform.Get()) _initialAnchoredPosition = panel->GetAnchoredPosition();
}

void TaskViewAnimations::OnDestroy() { StopAllAnimations(); }

void TaskViewAnimations::StopAllAnimations() {
    // A killed sequence leaves the panel wherever it had got to, which is why the play methods put
    // it back in position themselves.
    if (_taskCompletedAnimation) _taskCompletedAnimation->Kill(false);
    if (_newTaskAnimation) _newTaskAnimation->Kill(false);
    _taskCompletedAnimation.reset();
    _newTaskAnimation.reset();
}

void TaskViewAnimations::PlayTaskCompletedAnimation() {
    StopAllAnimations();
    Engine::RectTransform* panel = _rectTransform.Get();
    if (panel == nullptr) return;
    // Undoes a new-task drop that was cut short.
    panel->SetAnchoredPosition(_initialAnchoredPosition);
    Engine::Transform& transform = *panel->GetTransform();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(transform, GrowScale, StepDuration).SetEase(Engine::Ease::OutCubic));
    if (Engine::Image* decoration = _completedState.Get()) {
        decoration->GetGameObject()->SetActive(true);
        // Starts transparent, since an image left opaque by an earlier completion would show no
        // fade.
        decoration->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        sequence.Join(Engine::PropertyTweens::Alpha(*decoration, 1.0f, StepDuration).SetEase(Engine::Ease::OutCubic));
    }
    // The times add up to 1.7 s: grown at 0.5, back to full size at 1.0, held until 1.5, gone at
    // 1.7.
    sequence.Append(Engine::TransformTweens::Scale(transform, 1.0f, StepDuration).SetEase(Engine::Ease::OutCubic))
        .AppendInterval(HoldDuration)
        .Append(Engine::TransformTweens::Scale(transform, 0.0f, ShrinkDuration).SetEase(Engine::Ease::InOutSine));
    _taskCompletedAnimation = sequence;
}

void TaskViewAnimations::PlayNewTaskAnimation() {
    StopAllAnimations();
    Engine::RectTransform* panel = _rectTransform.Get();
    if (panel == nullptr) return;
    // The callbacks run later, when the objects may be gone, so they hold references and look them
    // up again instead of keeping raw pointers.
    Engine::Ref<Engine::RectTransform> target(panel);
    Engine::Ref<Engine::Image> decoration = _completedState;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .AppendCallback([decoration] {
            if (Engine::Image* image = decoration.Get()) image->GetGameObject()->SetActive(false);
        })
        .AppendCallback([target] {
            Engine::RectTransform* rect = target.Get();
            if (rect == nullptr) return;
            // Only y jumps to the start height; x is kept. The scale must return to 1 because the
            // completed animation ends at 0, which would leave the dropped panel invisible.
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, NewTaskStartY});
            rect->GetTransform()->SetLocalScale(glm::vec3(1.0f));
        })
        .Append(Engine::PropertyTweens::AnchoredPositionY(*panel, _initialAnchoredPosition.y, StepDuration)
                    .SetEase(Engine::Ease::OutBack));
    _newTaskAnimation = sequence;
}

}  // namespace Tundralis::UI
