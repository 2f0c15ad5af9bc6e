#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::UICore {
class IHintsOwner;
}

namespace Tundralis::UI {

class IHintedButtonViewModel;

// A HUD button with a press hint: it hands its hint target to the view
// model and, while enabled, passes its clicks on. Fields: `_button`,
// `_hintTarget` (paths).
class HintedButtonView : public Engine::Component {
public:
    ENGINE_CLASS(HintedButtonView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(IHintedButtonViewModel* viewModel, Brask::UICore::IHintsOwner* hintsOwner);
    void OnButtonClick();

    Brask::UICore::UIButton* Button() const { return _button.Get(); }
    Engine::RectTransform* HintTarget() const { return _hintTarget.Get(); }
    // Code-built views: what the template's paths would give.
    void SetParts(Brask::UICore::UIButton* button, Engine::RectTransform* hintTarget);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::RectTransform> _hintTarget;
    IHintedButtonViewModel* _viewModel = nullptr;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
