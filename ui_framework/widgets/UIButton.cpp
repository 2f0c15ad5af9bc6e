/*
 * Pointer events arrive in the order down, drag, up, click, and flags carry what one handler must
 * tell a later one. Down starts the press animation and calls the onTap listeners, up and exit
 * reverse the animation, and click runs the sound, the subclass hook and the onClick listeners.
 * Two drag flags decide whether a click counts, and two resize flags keep the animation from being
 * started twice.
 */
#include "ui_framework/widgets/UIButton.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "ui_framework/widgets/IUiClickSound.h"

namespace Brask::UICore {

void UIButton::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_resizingTransform", _resizingTransform);
    fields.Reference("_parentScrollRect", _parentScrollRect);
    _ignoreClickIfThereWasADrag = fields.Bool("_ignoreClickIfThereWasADrag", _ignoreClickIfThereWasADrag);
    _isUnderUnlimitedScroller = fields.Bool("_isUnderUnlimitedScroller", _isUnderUnlimitedScroller);
    // By name or by number; numbers other than SimpleClick's stay silent.
    if (const nlohmann::json* effect = fields.Raw("_soundEffect")) {
        if (effect->is_number_integer()) _soundEffect = static_cast<UIButtonSoundEffect>(effect->get<int>());
        else if (effect->is_string() && effect->get<std::string>() == "SimpleClick")
            _soundEffect = UIButtonSoundEffect::SimpleClick;
        else fields.Fail("_soundEffect", "expected a sound effect");
    }
}

// The animation is built only here, so a resizing transform set later has no effect on it. Without
// one, the press methods just keep their flags.
void UIButton::Awake() {
    if (Engine::Transform* transform = _resizingTransform.Get())
        _pressAnimation = std::make_unique<ButtonPressAnimation>(transform);
}

void UIButton::OnEnable() {
    // If the button was disabled before the reverse animation reported its end, a leftover flag
    // would make PlayPressAnimation return early on every later press.
    _isResized = false;
    _isReverseResizingInProgress = false;
}

void UIButton::OnDisable() {
    // A drag cut off by disabling may never get its end event; a flag left set would block every
    // later click.
    _isDragInProgress = false;
    _wasAnyDrag = false;
}

void UIButton::OnDestroy() {
    if (_pressAnimation) _pressAnimation->Reset();
}

void UIButton::OnPointerDown(Engine::PointerEventData&) {
    if (!Interactable()) return;
    PlayPressAnimation();
    _wasAnyDrag = false;
    _isPressed = true;
    _onTap.Invoke();
}

void UIButton::OnPointerUp(Engine::PointerEventData&) {
    if (!Interactable()) return;
    PlayBackwardsPressAnimation();
    // The click of this press comes after the up event and must still see the drag.
    if (IsActiveAndEnabled()) Engine::StartRoutine(*this, ClearDragNextFrame(this));
    _isPressed = false;
}

Engine::Routine UIButton::ClearDragNextFrame(UIButton* button) {
    // The yield puts the reset behind the click that follows the up event in the same frame.
    co_yield nullptr;
    button->_wasAnyDrag = false;
}

void UIButton::OnPointerClick(Engine::PointerEventData&) {
    if (!Interactable()) return;
    // A running scroll drag always blocks the click. A drag that is over blocks it only when
    // _ignoreClickIfThereWasADrag is set, which also covers buttons without a scroll view, since
    // OnDrag notes their drags too.
    if (_isDragInProgress) return;
    if (_ignoreClickIfThereWasADrag && _wasAnyDrag) return;
    PlayClickSound();
    InvokeButtonEvent();
    _onClick.Invoke();
}

void UIButton::OnPointerExit(Engine::PointerEventData&) {
    if (!Interactable()) return;
    PlayBackwardsPressAnimation();
}

void UIButton::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
    if (!Interactable()) return;
    Engine::ScrollRect* scrollRect = _parentScrollRect.Get();
    // Only under an unlimited scroller is the event's drag target replaced by the scroll view's
    // object; otherwise the button stays the target and forwards the drag itself.
    if (scrollRect == nullptr || !_isUnderUnlimitedScroller) return;
    eventData.pointerDrag = scrollRect->GetGameObject();
    scrollRect->OnInitializePotentialDrag(eventData);
}

void UIButton::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!Interactable()) return;
    Engine::ScrollRect* scrollRect = _parentScrollRect.Get();
    if (scrollRect == nullptr) return;
    scrollRect->OnBeginDrag(eventData);
    _isDragInProgress = true;
    // The finger is scrolling now, so the button stops looking pressed before it is released.
    PlayBackwardsPressAnimation();
}

void UIButton::OnDrag(Engine::PointerEventData& eventData) {
    if (!Interactable()) return;
    if (Engine::ScrollRect* scrollRect = _parentScrollRect.Get()) scrollRect->OnDrag(eventData);
    _wasAnyDrag = true;
    _onDrag.Invoke();
}

void UIButton::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!Interactable()) return;
    Engine::ScrollRect* scrollRect = _parentScrollRect.Get();
    if (scrollRect == nullptr) return;
    scrollRect->OnEndDrag(eventData);
    _isDragInProgress = false;
    _onEndDrag.Invoke();
}

void UIButton::PlayClickSound() {
    if (_soundEffect != UIButtonSoundEffect::SimpleClick) return;
    if (KorvaneAudio::IUiClickSound* sound = KorvaneAudio::IUiClickSound::Current()) sound->PlayClick(*this);
}

void UIButton::PlayPressAnimation() {
    // _isResized stays true until the reverse animation has finished, so a press during the
    // reversal starts no second animation.
    if (_isResized) return;
    _isResized = true;
    if (_pressAnimation) _pressAnimation->PlayForward();
}

void UIButton::PlayBackwardsPressAnimation() {
    // Up and exit can both follow one press; whichever comes second finds the reversal running and
    // does nothing.
    if (!_isResized || _isReverseResizingInProgress) return;
    _isReverseResizingInProgress = true;
    if (!_pressAnimation) return;
    // The callback may run after the button is destroyed, so it holds a Ref and looks the button
    // up again instead of capturing this.
    Engine::Ref<UIButton> self(this);
    _pressAnimation->PlayBackwards([self] {
        if (UIButton* button = self.Get()) {
            button->_isResized = false;
            button->_isReverseResizingInProgress = false;
        }
    });
}

}  // namespace Brask::UICore
