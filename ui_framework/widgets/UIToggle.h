#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::UICore {

class UITogglesGroup;

// A two-state button. A click flips it, unless it belongs to a group, which
// decides instead. The on and off state objects are shown to match.
class UIToggle : public UIButton {
public:
    ENGINE_CLASS(UIToggle, UIButton)
    void ReadFields(Engine::FieldReader& fields) override;

    // The new state, raised only on a change made through SetIsOn.
    Engine::Event<bool> Toggled;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    // Sets the state and the state objects without raising Toggled.
    void ToggleWithoutNotify(bool value);

    void SetStateObjects(Engine::RectTransform* onState, Engine::RectTransform* offState);
    UITogglesGroup* GetTogglesGroup() const { return _togglesGroup.Get(); }
    void SetTogglesGroup(UITogglesGroup* group);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnClick();

private:
    Engine::Ref<Engine::RectTransform> _onState;
    Engine::Ref<Engine::RectTransform> _offState;
    Engine::Ref<UITogglesGroup> _togglesGroup;
    bool _isOn = false;
};

}  // namespace Brask::UICore
