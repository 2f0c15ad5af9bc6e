#include "hud/buttons/HintedButtonView.h"

#include "hud/buttons/IHintedButtonViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void HintedButtonView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_button", _button);
    fields.Reference("_hintTarget", _hintTarget);
}

void HintedButtonView::SetParts(Brask::UICore::UIButton* button, Engine::RectTransform* hintTarget) {
    _button = Engine::Ref<Brask::UICore::UIButton>(button);
    _hintTarget = Engine::Ref<Engine::RectTransform>(hintTarget);
}

void HintedButtonView::Init(IHintedButtonViewModel* viewModel, Brask::UICore::IHintsOwner* hintsOwner) {
    _viewModel = viewModel;
    if (_viewModel != nullptr) _viewModel->ProvideHintRequirements(_hintTarget.Get(), hintsOwner);
}

void HintedButtonView::OnButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

void HintedButtonView::OnEnable() {
    Brask::UICore::UIButton* button = _button.Get();
    if (button == nullptr || _listening) return;
    _click = Brask::UICore::UIButtonEvent::Action(this, &HintedButtonView::OnButtonClick);
    button->onClick().AddListener(_click);
    _listening = true;
}

void HintedButtonView::OnDisable() {
    if (!_listening) return;
    if (Brask::UICore::UIButton* button = _button.Get()) button->onClick().RemoveListener(_click);
    _listening = false;
}

}  // namespace Tundralis::UI
