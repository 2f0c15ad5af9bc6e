/*
 * Connects a button's clicks and its hint target to a view model, listening only between OnEnable
 * and OnDisable.
 */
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

// Hands over the hint target as it is now, so ReadFields or SetParts must come first. The view
// model is not owned; with null, clicks are ignored.
void HintedButtonView::Init(IHintedButtonViewModel* viewModel, Brask::UICore::IHintsOwner* hintsOwner) {
    _viewModel = viewModel;
    if (_viewModel != nullptr) _viewModel->ProvideHintRequirements(_hintTarget.Get(), hintsOwner);
}

void HintedButtonView::OnButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

// Listens to the button known at this moment; a SetParts call while enabled does not move the
// listening to the new button.
void HintedButtonView::OnEnable() { _click.Listen(_button.Get(), {this, &HintedButtonView::OnButtonClick}); }

void HintedButtonView::OnDisable() { _click.Stop(); }

}  // namespace Tundralis::UI
