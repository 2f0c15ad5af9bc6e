/*
 * Binds a notice strip to its view model and animates it across the screen. Init subscribes to
 * visibility, icon and text; a change to visible starts the show sequence, whose completion starts
 * the hide sequence, which finally deactivates the root. Both sequences move the root's x and,
 * when there is a canvas group, fade it. KillAnimations runs before either one starts, so the two
 * never compete for the same position and alpha.
 */
#include "hud/strips/NotificationView.h"

#include <string>
#include <utility>

#include "audio/core/Audio.h"
#include "audio/modules/IAudioResources.h"
#include "audio/modules/Sounds.h"
#include "audio/playback/SoundContext.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/strips/NotificationViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

namespace {

// The common table's slide-in or slide-out sound, in 2D with the strip as its context.
void NotificationViewSlideSound(const Engine::Object& strip, bool show) {
    // Audio resources or the sound table may be absent; the strip then moves silently.
    KorvaneAudio::IAudioResources* resources = KorvaneAudio::Audio::Resources();
    if (KorvaneAudio::Sounds* sounds = resources != nullptr ? resources->GetSounds() : nullptr)
        KorvaneAudio::Sounds::Play2D(show ? sounds->NotificationShow : sounds->NotificationHide,
                                     KorvaneAudio::SoundContext::Of(strip));
}

}  // namespace

void NotificationView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_showButton", _showButton);
    fields.Reference("_icon", _icon);
    fields.Reference("_label", _label);
}

void NotificationView::SetViews(Engine::RectTransform* root, Engine::CanvasGroup* canvasGroup,
                                Brask::UICore::UIButton* showButton, Engine::Image* icon, Engine::Text* label) {
    _root = root;
    _canvasGroup = canvasGroup;
    _showButton = showButton;
    _icon = icon;
    _label = label;
}

void NotificationView::Init(std::shared_ptr<INotificationViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // Registration fills _viewModel from the moved argument, so from here on the member is the one
    // to use, and a null model leaves the strip unbound.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool visible) { OnVisibilityChanged(visible); });
    observer.Subscribe(_viewModel->Icon(), this, [this](const std::string& icon) {
        if (Engine::Image* image = _icon.Get()) image->SetSprite(icon);
    });
    observer.Subscribe(_viewModel->Text(), this, [this](const std::string& text) {
        if (Engine::Text* label = _label.Get()) label->SetText(text);
    });
}

float NotificationView::OutsidePositionX() const {
    const Engine::RectTransform* root = _root.Get();
    const float width = root != nullptr ? root->GetRect().width : 0.0f;
    // Half the strip plus half the screen: a 400 wide strip on a 1000 wide screen gives -(400 +
    // 1000) / 2 = -700. With centred anchor and pivot its right edge is then at -500, exactly the
    // screen's left edge. Without a root the width counts as 0.
    return -(width + float(Engine::Screen::Width())) / 2.0f;
}

void NotificationView::OnVisibilityChanged(bool visible) {
    if (visible) {
        PlayShowAnimation();
    } else {
        // A notice withdrawn by the model vanishes at once, without the slide out or its sound;
        // those belong to the timed hide.
        KillAnimations();
        if (Engine::RectTransform* root = _root.Get()) root->GetGameObject()->SetActive(false);
    }
    // Raycasts follow the model's visibility and not the animation, so the timed slide out does
    // not change them.
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(visible);
}

void NotificationView::PlayShowAnimation() {
    KillAnimations();
    Engine::RectTransform* root = _root.Get();
    if (root == nullptr) return;
    root->GetGameObject()->SetActive(true);
    NotificationViewSlideSound(*this, true);
    Engine::CanvasGroup* group = _canvasGroup.Get();
    const float outside = OutsidePositionX();
    if (group != nullptr) group->SetAlpha(0.0f);
    // Only x is replaced, which keeps the height at which the layout placed the strip.
    glm::vec2 position = root->GetAnchoredPosition();
    position.x = outside;
    root->SetAnchoredPosition(position);

    _showAnimation = Engine::Tweens::NewSequence();
    _showAnimation.Append(Engine::PropertyTweens::AnchoredPositionX(*root, 0.0f, SlideSeconds).SetEase(Engine::Ease::InOutBack));
    // The fade is joined to the slide, so both run over the same 0.4 s; appending it would delay
    // the hold.
    if (group != nullptr)
        _showAnimation.Join(Engine::PropertyTweens::Alpha(*group, 1.0f, SlideSeconds).SetEase(Engine::Ease::InOutBounce));
    // The hold counts from the end of the slide, so hiding begins 0.4 + 2 = 2.4 s after the start
    // and the strip is gone at about 2.8 s.
    _showAnimation.AppendInterval(HoldSeconds).SetTarget(this).OnComplete([this] { PlayHideAnimation(); });
}

void NotificationView::PlayHideAnimation() {
    KillAnimations();
    Engine::RectTransform* root = _root.Get();
    if (root == nullptr) return;
    NotificationViewSlideSound(*this, false);
    Engine::CanvasGroup* group = _canvasGroup.Get();
    _hideAnimation = Engine::Tweens::NewSequence();
    // The target is computed again here, so a screen or strip width that changed during the hold
    // still puts the strip fully outside.
    _hideAnimation.Append(Engine::PropertyTweens::AnchoredPositionX(*root, OutsidePositionX(), SlideSeconds).SetEase(Engine::Ease::InOutBack));
    if (group != nullptr)
        _hideAnimation.Join(Engine::PropertyTweens::Alpha(*group, 0.0f, SlideSeconds).SetEase(Engine::Ease::OutQuad));
    _hideAnimation.SetTarget(this).OnComplete([this] {
        // The root is looked up again on completion, since the reference may have emptied while
        // the slide was running.
        if (Engine::RectTransform* shown = _root.Get()) shown->GetGameObject()->SetActive(false);
    });
}

void NotificationView::KillAnimations() {
    // Each handle is replaced by an empty sequence after the kill, so neither member keeps
    // referring to a stopped animation.
    _showAnimation.Kill(false);
    _showAnimation = Engine::Sequence();
    _hideAnimation.Kill(false);
    _hideAnimation = Engine::Sequence();
}

void NotificationView::OnShowButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleShowButtonClick();
}

void NotificationView::OnEnable() {
    if (Brask::UICore::UIButton* button = _showButton.Get())
        button->onClick().AddListener({this, &NotificationView::OnShowButtonClicked});
}

void NotificationView::OnDisable() {
    // Must name the same object and method as the AddListener call in OnEnable; otherwise each
    // further enable would add another listener and one tap would be handled several times.
    if (Brask::UICore::UIButton* button = _showButton.Get())
        button->onClick().RemoveListener({this, &NotificationView::OnShowButtonClicked});
    // The strip may stop halfway; the next PlayShowAnimation sets position and alpha anew before
    // it moves.
    KillAnimations();
}

void NotificationView::OnDestroy() { KillAnimations(); }

}  // namespace Tundralis::UI
