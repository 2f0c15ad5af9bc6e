/*
 * Binds the crafter prompt's widgets to its view model and passes the button tap on to it.
 * ReadFields must have filled the references before Init uses them; the button is listened to only
 * between OnEnable and OnDisable.
 */
#include "hud/crafters/CrafterPromptGoWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void CrafterPromptGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_interactButton", _interactButton);
    fields.Reference("_crafterImage", _crafterImage);
    fields.Reference("_exclamationBubble", _exclamationBubble);
    fields.Reference("_title", _title);
}

void CrafterPromptGoWindow::Init(std::shared_ptr<ICrafterPromptGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    if (_exclamationBubble.Get() != nullptr)
        Subscribe(_viewModel->IsExclamationBubbleVisible(), this, [this](const bool& visible) {
            // The reference is read again on each change, since the bubble may be gone by then.
            if (Engine::RectTransform* bubble = _exclamationBubble.Get()) bubble->GetGameObject()->SetActive(visible);
        });
    // Portrait and title are written once; only the bubble follows changes.
    ViewBindings::SetSprite(_crafterImage.Get(), _viewModel->CrafterImage());
    ViewBindings::SetText(_title.Get(), _viewModel->TitleText());
}

void CrafterPromptGoWindow::HandleInteractClick() {
    // A tap can arrive before Init has supplied a view model.
    if (_viewModel != nullptr) _viewModel->HandleInteractButtonClick();
}

void CrafterPromptGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    ViewBindings::Listen(_interactButton, this, &CrafterPromptGoWindow::HandleInteractClick, true);
}

void CrafterPromptGoWindow::OnDisable() {
    // Must name the same button and handler as OnEnable, or the listener would stay attached.
    ViewBindings::Listen(_interactButton, this, &CrafterPromptGoWindow::HandleInteractClick, false);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
