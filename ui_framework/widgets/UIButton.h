#pragma once

#include <memory>

#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/widgets/ButtonPressAnimation.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonSoundEffect.h"

namespace Brask::UICore {

// The button of every window: turns pointer events into its four listener
// lists, the click sound and the press animation (shrinks while held). In a
// scroll view it passes drags on to the view, and no click is reported while
// such a drag runs. A button that is not interactable ignores every event.
class UIButton : public Engine::Component,
                 public Engine::EventSystems::IPointerDownHandler,
                 public Engine::EventSystems::IPointerUpHandler,
                 public Engine::EventSystems::IPointerClickHandler,
                 public Engine::EventSystems::IPointerExitHandler,
                 public Engine::EventSystems::IInitializePotentialDragHandler,
                 public Engine::EventSystems::IBeginDragHandler,
                 public Engine::EventSystems::IDragHandler,
                 public Engine::EventSystems::IEndDragHandler {
public:
    ENGINE_CLASS(UIButton, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    virtual bool Interactable() const { return _interactable; }
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _isPressed; }

    UIButtonEvent& onClick() { return _onClick; }
    UIButtonEvent& onTap() { return _onTap; }
    UIButtonEvent& onDrag() { return _onDrag; }
    UIButtonEvent& onEndDrag() { return _onEndDrag; }

    // The scroll view that receives the button's drags (buttons made at run time in lists).
    void SetParentScrollRect(Engine::ScrollRect* scrollRect) { _parentScrollRect = scrollRect; }
    Engine::ScrollRect* GetParentScrollRect() const { return _parentScrollRect.Get(); }

    // What scenes author, for buttons built in code before they wake.
    void SetResizingTransform(Engine::Transform* transform) { _resizingTransform = transform; }
    void SetIgnoreClickIfThereWasADrag(bool ignore) { _ignoreClickIfThereWasADrag = ignore; }
    void SetIsUnderUnlimitedScroller(bool under) { _isUnderUnlimitedScroller = under; }
    void SetSoundEffect(UIButtonSoundEffect effect) { _soundEffect = effect; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) final;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) final;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Runs on a valid click before the onClick listeners.
    virtual void InvokeButtonEvent() {}

private:
    void PlayPressAnimation();
    void PlayBackwardsPressAnimation();
    void PlayClickSound();
    static Engine::Routine ClearDragNextFrame(UIButton* button);

    Engine::Ref<Engine::Transform> _resizingTransform;
    Engine::Ref<Engine::ScrollRect> _parentScrollRect;
    bool _ignoreClickIfThereWasADrag = false;
    bool _isUnderUnlimitedScroller = false;
    UIButtonSoundEffect _soundEffect = UIButtonSoundEffect::SimpleClick;
    bool _isResized = false;
    bool _isReverseResizingInProgress = false;
    std::unique_ptr<ButtonPressAnimation> _pressAnimation;
    bool _isDragInProgress = false;
    bool _wasAnyDrag = false;
    UIButtonEvent _onClick;
    UIButtonEvent _onTap;
    UIButtonEvent _onDrag;
    UIButtonEvent _onEndDrag;
    bool _isPressed = false;
    bool _interactable = true;
};

}  // namespace Brask::UICore
