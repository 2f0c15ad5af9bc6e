/*
 * Reads the widgets the trader windows share, fills the header and leads both back buttons to one
 * handler. A derived window calls ReadWindowFields before ShowHeader and hands over its view model
 * through WindowViewModel, which each back tap asks anew.
 */
#include "hud/traders/TraderWindowBase.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void TraderWindowBase::ReadWindowFields(Engine::FieldReader& fields, const char* titleField, const char* rowPrototypeField) {
    fields.Reference(titleField, _title);
    fields.Reference("_picture", _picture);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    _rowPrototype = fields.TemplateRef(rowPrototypeField);
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_emptyWindowText", _emptyWindowText);
}

void TraderWindowBase::ShowHeader(ITraderWindowViewModel& viewModel) {
    ViewBindings::SetText(_title.Get(), viewModel.TitleText());
    ViewBindings::SetSprite(_picture.Get(), viewModel.Picture());
    // Reads the list's value once, without subscribing, so the list must already be filled when
    // the header is shown.
    ViewBindings::SetActive(_emptyWindowText.Get(), viewModel.ItemsViewModels()->Value().empty());
}

void TraderWindowBase::HandleBackClick() {
    // Before binding there is no view model, and the tap does nothing.
    if (ITraderWindowViewModel* viewModel = WindowViewModel()) viewModel->HandleBackButtonClick();
}

void TraderWindowBase::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_backButton, this, &TraderWindowBase::HandleBackClick, true);
    ViewBindings::Listen(_backgroundBackButton, this, &TraderWindowBase::HandleBackClick, true);
}

// Undoes OnEnable in reverse: the buttons are released first and the base window is disabled last.
void TraderWindowBase::OnDisable() {
    ViewBindings::Listen(_backButton, this, &TraderWindowBase::HandleBackClick, false);
    ViewBindings::Listen(_backgroundBackButton, this, &TraderWindowBase::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
