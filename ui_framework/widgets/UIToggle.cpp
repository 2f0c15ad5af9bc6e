/*
 * Listens to its own onClick to flip the state, and sends every state change through
 * ToggleWithoutNotify, which keeps the state objects in step. SetIsOn adds the Toggled event on
 * top.
 */
#include "ui_framework/widgets/UIToggle.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "ui_framework/widgets/UITogglesGroup.h"

namespace Brask::UICore {

void UIToggle::ReadFields(Engine::FieldReader& fields) {
    UIButton::ReadFields(fields);
    fields.Reference("_onState", _onState);
    fields.Reference("_offState", _offState);
    fields.Reference("_togglesGroup", _togglesGroup);
    _isOn = fields.Bool("_isOn", _isOn);
}

void UIToggle::SetStateObjects(Engine::RectTransform* onState, Engine::RectTransform* offState) {
    _onState = onState;
    _offState = offState;
}

void UIToggle::SetTogglesGroup(UITogglesGroup* group) { _togglesGroup = group; }

void UIToggle::Awake() {
    UIButton::Awake();
    onClick().AddListener(UIButtonEvent::Action(this, &UIToggle::OnClick));
    // Brings the state objects in line with the loaded _isOn without raising Toggled.
    ToggleWithoutNotify(_isOn);
}

void UIToggle::OnDestroy() {
    UIButton::OnDestroy();
    // A newly built Action works here because member actions are equal by object and method.
    onClick().RemoveListener(UIButtonEvent::Action(this, &UIToggle::OnClick));
}

void UIToggle::OnClick() {
    if (_togglesGroup.Get() != nullptr) return;
    SetIsOn(!_isOn);
}

void UIToggle::SetIsOn(bool value) {
    // Must be compared before ToggleWithoutNotify overwrites _isOn, or no change would ever be
    // seen.
    const bool changed = value != _isOn;
    ToggleWithoutNotify(value);
    if (changed) Toggled.Raise(value);
}

void UIToggle::ToggleWithoutNotify(bool value) {
    _isOn = value;
    if (Engine::RectTransform* on = _onState.Get()) on->GetGameObject()->SetActive(value);
    if (Engine::RectTransform* off = _offState.Get()) off->GetGameObject()->SetActive(!value);
}

}  // namespace Brask::UICore
