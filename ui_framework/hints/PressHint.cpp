/*
 * Plays a hint's pressing animation: a routine counts the presses and swaps the two icons, while a
 * tween sequence for each press flashes the area and scales the icons. It starts when the show
 * transition completes and stops when the hide completes, the hint is destroyed or the last press
 * ends.
 */
#include "ui_framework/hints/PressHint.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "ui_framework/hints/IRoutineRunner.h"

namespace Brask::UICore {

namespace {
constexpr float PressedIconScale = 0.85f;
constexpr float IconScaleDuration = 0.1f;
}  // namespace

PressHint::PressHint() : _waitForPress(PressInterval), _waitWhilePressing(PressDuration) {}

void PressHint::ReadFields(Engine::FieldReader& fields) {
    Hint::ReadFields(fields);
    fields.Reference("_iconPressing", _iconPressing);
    fields.Reference("_iconReleased", _iconReleased);
    fields.Reference("_pressArea", _pressArea);
}

void PressHint::SetIcons(Engine::Image* iconPressing, Engine::Image* iconReleased, Engine::Image* pressArea) {
    _iconPressing = iconPressing;
    _iconReleased = iconReleased;
    _pressArea = pressArea;
}

void PressHint::OnShowingCompleted() { StartAnimating(); }

void PressHint::OnHidingCompleted() { StopAnimating(); }

// The routine runs on a runner that may outlive this hint and it uses the hint's members, so it is
// stopped before they go.
void PressHint::OnDestroy() {
    StopAnimating();
    Hint::OnDestroy();
}

void PressHint::StartAnimating() {
    // Without this, a second start would leave the earlier routine counting on the same field.
    StopAnimating();
    _currentPressCount = 0;
    if (Engine::Image* area = _pressArea.Get()) area->SetAlpha(0.0f);
    // Without a runner the icons stay as the template has them.
    if (IRoutineRunner* runner = RoutineRunner()) _keepAnimatingRoutine = runner->StartRoutine(KeepShowing());
}

void PressHint::StopAnimating() {
    if (_keepAnimatingRoutine) {
        _keepAnimatingRoutine.Stop();
        _keepAnimatingRoutine = {};
    }
    // Killing runs the OnKill callback, which hides the area and restores the icons' scale.
    if (_pressAreaSequence.IsActive()) _pressAreaSequence.Kill();
    _pressAreaSequence = {};
}

Engine::Routine PressHint::KeepShowing() {
    SetStatePressing(false);
    while (_currentPressCount < PressCount) {
        co_yield _waitForPress;
        SetStatePressing(true);
        AnimatePressArea();
        co_yield _waitWhilePressing;
        SetStatePressing(false);
        ++_currentPressCount;
    }
    // Ends by itself: forgotten first so the stop below leaves it running to its end.
    _keepAnimatingRoutine = {};
    // The last press's sequence still has about 0.1 s of scaling back to play; this cuts it and
    // the reset puts the icons at full size.
    StopAnimating();
    // Called last, with the handle already cleared, so the routine touches no member afterwards.
    if (_animatingFinished) _animatingFinished();
}

void PressHint::SetStatePressing(bool isPressing) {
    if (Engine::Image* pressing = _iconPressing.Get()) pressing->GetGameObject()->SetActive(isPressing);
    if (Engine::Image* released = _iconReleased.Get()) released->GetGameObject()->SetActive(!isPressing);
}

// With an area, one sequence lasts 0.6 s: the area jumps to full alpha and fades over 0.5 s while
// the icons shrink to 0.85, then they grow back in 0.1 s. Presses start 1 s apart, so it normally
// ends before the next one.
void PressHint::AnimatePressArea() {
    if (_pressAreaSequence.IsActive()) _pressAreaSequence.Kill();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    Engine::Image* area = _pressArea.Get();
    Engine::Image* icons[] = {_iconPressing.Get(), _iconReleased.Get()};
    if (area != nullptr) sequence.Append(Engine::PropertyTweens::Alpha(*area, 1.0f, 0.0f));
    if (area != nullptr) sequence.Append(Engine::PropertyTweens::Alpha(*area, 0.0f, PressDuration));
    else sequence.AppendInterval(PressDuration);
    for (Engine::Image* icon : icons)
        if (icon != nullptr)
            sequence.Join(Engine::TransformTweens::Scale(icon->GetGameObject()->GetTransform(), PressedIconScale,
                                                         IconScaleDuration));
    // The first icon present opens the growing-back step and the other joins it, so the step still
    // follows the fade when either icon is missing.
    bool first = true;
    for (Engine::Image* icon : icons) {
        if (icon == nullptr) continue;
        Engine::Tween back = Engine::TransformTweens::Scale(icon->GetGameObject()->GetTransform(), 1.0f, IconScaleDuration);
        if (first) sequence.Append(back);
        else sequence.Join(back);
        first = false;
    }
    // Cut short or completed, the area ends invisible and the icons at full size.
    sequence.OnKill([hint = Engine::Ref<PressHint>(this)] {
        // The callback holds a reference to check, not a bare pointer, so a kill after the hint is
        // gone does nothing.
        if (PressHint* live = hint.Get()) live->ResetPressArea();
    });
    _pressAreaSequence = sequence;
}

void PressHint::ResetPressArea() {
    if (Engine::Image* area = _pressArea.Get()) area->SetAlpha(0.0f);
    for (Engine::Image* icon : {_iconPressing.Get(), _iconReleased.Get()})
        if (icon != nullptr) icon->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Brask::UICore
