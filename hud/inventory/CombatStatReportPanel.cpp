/*
 * Plays a combat stat's change as one tween sequence on an overlaying panel. Init binds the view
 * model and shows its previous value; each new value then kills the running sequence and builds
 * another. The sequence scales the holder up, counts, returns the text to white, scales back and
 * fades, and its completion is passed to the view model. The tween callbacks use the panel's own
 * members, so the sequence is killed when the panel is disabled or destroyed.
 */
#include "hud/inventory/CombatStatReportPanel.h"

#include <cmath>
#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundContext.h"
#include "hud/anim/StatViewAnimationController.h"
#include "items/views/IStatViewModel.h"
#include "items/views/StatView.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::UI {

void CombatStatReportPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_animatableHolder", _animatableHolder);
    fields.Reference("_combatStatView", _combatStatView);
    _statGainColor = fields.ColorValue("_statGainColor", _statGainColor);
    _statLossColor = fields.ColorValue("_statLossColor", _statLossColor);
}

void CombatStatReportPanel::Init(std::shared_ptr<ICombatStatReportPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Binding null is allowed and leaves the panel without a subscription; the stat view keeps its
    // last text.
    if (_viewModel == nullptr) return;
    // Not called at once: the value starts at 0 and the first report follows
    // at once, so a count from the previous value down to 0 would only flash
    // (or stay, when the first report equals the previous value).
    SubscribeWithoutImmediateCall(&_viewModel->NewValue(), this,
                                  [this](const int& value) { OnCombatStatChange(value); });
    if (StatView* view = _combatStatView.Get()) {
        view->Init(_viewModel->CombatStatViewModel(), *this);
        // Shows the starting number until the first report arrives.
        view->SetValue(_viewModel->PreviousValue());
    }
}

void CombatStatReportPanel::SetValueColor(const Engine::Color& color) {
    if (StatView* view = _combatStatView.Get()) view->SetValueColor(color);
}

// The old sequence has to go first, or its count and fade would go on writing to the same text and
// canvas group. For a change from 100 to 130 the text is put back to 100, then counts up to 130.
void CombatStatReportPanel::OnCombatStatChange(int newValue) {
    _animation.Kill();
    SetValueColor(Engine::Color::White());
    const int from = _viewModel != nullptr ? _viewModel->PreviousValue() : newValue;
    if (StatView* view = _combatStatView.Get()) view->SetValue(from);
    // An earlier report may have faded the group out, wholly or in part, so it is made opaque
    // again.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    CreateAnimation(from, newValue);
}

// The steps run one after another: 0.1 s up, 1 s of counting, 0.2 s down and 0.25 s of fading,
// 1.55 s in all. Without a holder both scale steps drop out and 1.25 s remain. Only a strictly
// larger value counts as a gain, so equal values take the loss colour and sound.
void CombatStatReportPanel::CreateAnimation(int from, int to) {
    const bool gain = to > from;
    SetValueColor(gain ? _statGainColor : _statLossColor);
    if (KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources())
        if (KorvaneAudio::Sounds* sounds = resources->GetSounds())
            _textUpdateSfx = gain ? sounds->CpUp : sounds->CpDown;

    _animation = Engine::Tweens::NewSequence();
    Engine::Transform* holder = _animatableHolder.Get();
    if (holder != nullptr) _animation.Append(Engine::TransformTweens::Scale(*holder, ScaleUp, ScaleUpDuration));
    // The count lives in a member because the tween reads and writes it long after this method has
    // returned. It must hold the start value before the tween first asks for it.
    _count = static_cast<float>(from);
    Engine::Tween count = Engine::Tweens::To([this] { return _count; },
                                             [this](float value) {
                                                 _count = value;
                                                 if (StatView* view = _combatStatView.Get())
                                                     view->SetValue(StatViewAnimationController::CountShown(value));
                                                 // The tick belongs to each update of the tween, not
                                                 // to each whole number passed, so a change of 3 can
                                                 // tick as often as a change of 300.
                                                 if (_textUpdateSfx != nullptr)
                                                     KorvaneAudio::Sounds::Play2D(_textUpdateSfx,
                                                                                  KorvaneAudio::SoundContext::Of(this));
                                             },
                                             static_cast<float>(to), CountDuration);
    _animation.Append(count);
    _animation.AppendCallback([this] { SetValueColor(Engine::Color::White()); });
    if (holder != nullptr) _animation.Append(Engine::TransformTweens::Scale(*holder, 1.0f, ScaleDownDuration));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // The fade holds its own reference to the group and checks it on each access. If the group
        // is gone, the getter answers 0, which is also the fade's target, and the setter does
        // nothing.
        Engine::Ref<Engine::CanvasGroup> groupRef(group);
        _animation.Append(Engine::Tweens::To(
                              [groupRef] {
                                  const Engine::CanvasGroup* live = groupRef.Get();
                                  return live != nullptr ? live->GetAlpha() : 0.0f;
                              },
                              [groupRef](float alpha) {
                                  if (Engine::CanvasGroup* live = groupRef.Get()) live->SetAlpha(alpha);
                              },
                              0.0f, FadeDuration)
                              .SetEase(Engine::Ease::Linear));
    }
    // Comes after the fade, so the view model hears of completion only when the panel is no longer
    // visible.
    _animation.OnComplete([this] {
        if (_viewModel != nullptr) _viewModel->HandleAnimationCompleted();
    });
}

void CombatStatReportPanel::OnDisable() {
    _animation.Kill();
    UIEntity::OnDisable();
}

// The sequence's lambdas capture this, so it must not outlive the panel.
void CombatStatReportPanel::OnDestroy() {
    _animation.Kill();
    UIEntity::OnDestroy();
}

}  // namespace Tundralis::UI
