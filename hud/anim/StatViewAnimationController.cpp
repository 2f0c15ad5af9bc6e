/*
 * Turns value updates from the view model into one tween sequence that drives the stat view. Init
 * subscribes, OnStatValueUpdated rebuilds the sequence for each real change, and OnCount turns the
 * running float into whole numbers and ticks. `_count` holds the tween's position and `_shown` the
 * last integer displayed, so a counting step writes the view only when the integer changes. The
 * tween callbacks capture this object, which is why DeInit, also run on destruction, kills the
 * sequence.
 */
#include "hud/anim/StatViewAnimationController.h"

#include <cmath>
#include <limits>
#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "items/views/IStatViewModel.h"
#include "items/views/StatView.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void StatViewAnimationController::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_animatableHolder", _animatableHolder);
    fields.Reference("_combatStatView", _combatStatView);
    _defaultStatValueColor = fields.ColorValue("_defaultStatValueColor", _defaultStatValueColor);
    _statValueChangeColor = fields.ColorValue("_statValueChangeColor", _statValueChangeColor);
    _scaleAnimationValue = fields.Float("_scaleAnimationValue", _scaleAnimationValue);
    _scaleUpAnimationDuration = fields.Float("_scaleUpAnimationDuration", _scaleUpAnimationDuration);
    _scaleDownAnimationDuration = fields.Float("_scaleDownAnimationDuration", _scaleDownAnimationDuration);
    _textAnimationDuration = fields.Float("_textAnimationDuration", _textAnimationDuration);
}

void StatViewAnimationController::SetParts(const Parts& parts) {
    _animatableHolder = parts.animatableHolder;
    _combatStatView = parts.combatStatView;
    _defaultStatValueColor = parts.defaultStatValueColor;
    _statValueChangeColor = parts.statValueChangeColor;
    _textUpdateSfx = parts.textUpdateSfx;
}

int StatViewAnimationController::CountShown(float value) {
    const float rounded = std::nearbyint(value);
    // Values from 2e9 outwards are pinned before the cast, which would be undefined outside the
    // int range: 3e9 gives the int maximum. The negated test also catches NaN, which ends up as
    // the minimum. Under default rounding 2.5 shows 2 and 3.5 shows 4.
    if (!(std::abs(rounded) < 2.0e9f)) return rounded > 0.0f ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void StatViewAnimationController::Init(std::shared_ptr<IStatViewModel> vm,
                                       Brask::Reactive::IReactivePropertyObserver& observer) {
    // The old subscription goes before the model is swapped, so a null model leaves nothing
    // listening.
    _updated = Engine::Subscription();
    _vm = std::move(vm);
    if (_vm == nullptr) return;
    if (StatView* view = _combatStatView.Get()) view->Init(_vm, observer);
    _updated = Engine::Subscription(_vm->StatValueUpdated(),
                                    [this](int previous, int next) { OnStatValueUpdated(previous, next); });
}

void StatViewAnimationController::DeInit() {
    _animation.Kill();
    _updated = Engine::Subscription();
}

void StatViewAnimationController::SetValueColor(const Engine::Color& color) {
    if (StatView* view = _combatStatView.Get()) view->SetValueColor(color);
}

void StatViewAnimationController::OnStatValueUpdated(int previous, int next) {
    if (previous == next) return;
    _animation.Kill();
    SetValueColor(_defaultStatValueColor);
    StatView* view = _combatStatView.Get();
    if (view != nullptr) view->SetValue(previous);
    // Starting `_shown` at the old value keeps the first steps silent: from 10 to 12, 10.4 still
    // shows 10 and the first tick comes when 11 appears.
    _shown = previous;
    _count = static_cast<float>(previous);

    SetValueColor(_statValueChangeColor);
    _tick = _textUpdateSfx;
    if (KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources())
        if (KorvaneAudio::Sounds* sounds = resources->GetSounds(); sounds != nullptr && sounds->CpUp != nullptr)
            _tick = sounds->CpUp;

    // The steps run in order: grow, count, default colour, shrink. Without a holder the two scale
    // steps drop out and the count still runs.
    _animation = Engine::Tweens::NewSequence();
    Engine::Transform* holder = _animatableHolder.Get();
    if (holder != nullptr)
        _animation.Append(Engine::TransformTweens::Scale(*holder, _scaleAnimationValue, _scaleUpAnimationDuration));
    Engine::Tween count = Engine::Tweens::To([this] { return _count; },
                                             [this](float value) {
                                                 _count = value;
                                                 OnCount();
                                             },
                                             static_cast<float>(next), _textAnimationDuration);
    // Completion writes the exact integer, since a float can't hold every int above 16777216, and
    // hands it to the model as well.
    count.OnComplete([this, next] {
        _shown = next;
        if (StatView* live = _combatStatView.Get()) live->SetValue(next);
        if (_vm != nullptr) _vm->SetValue(next);
    });
    _animation.Append(count);
    _animation.AppendCallback([this] { SetValueColor(_defaultStatValueColor); });
    if (holder != nullptr) _animation.Append(Engine::TransformTweens::Scale(*holder, 1.0f, _scaleDownAnimationDuration));
}

void StatViewAnimationController::OnCount() {
    const int shown = CountShown(_count);
    if (shown == _shown) return;
    _shown = shown;
    if (StatView* view = _combatStatView.Get()) view->SetValue(shown);
    KorvaneAudio::Sounds::Play2D(_tick);
}

}  // namespace Tundralis::UI
