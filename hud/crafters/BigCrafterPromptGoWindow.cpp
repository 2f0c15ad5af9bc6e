/*
 * Extends the crafter prompt with a name label. The base class reads its fields and takes the view
 * model first, because the name is then read from the model it has stored.
 */
#include "hud/crafters/BigCrafterPromptGoWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BigCrafterPromptGoWindow::ReadFields(Engine::FieldReader& fields) {
    CrafterPromptGoWindow::ReadFields(fields);
    fields.Reference("_nameLabel", _nameLabel);
}

void BigCrafterPromptGoWindow::Init(std::shared_ptr<ICrafterPromptGoWindowViewModel> viewModel) {
    CrafterPromptGoWindow::Init(std::move(viewModel));
    if (_viewModel != nullptr) ViewBindings::SetText(_nameLabel.Get(), _viewModel->NameText());
}

}  // namespace Tundralis::UI
