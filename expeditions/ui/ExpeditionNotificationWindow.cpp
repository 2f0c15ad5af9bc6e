#include "expeditions/ui/ExpeditionNotificationWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ExpeditionNotificationWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_titleTextField", _titleTextField);
    fields.Reference("_descriptionTextField", _descriptionTextField);
}

void ExpeditionNotificationWindow::Init(std::shared_ptr<ExpeditionNotificationWindowViewModel> model) {
    _model = std::move(model);
    if (_model == nullptr) return;
    if (Engine::Text* title = _titleTextField.Get()) title->SetText(_model->Title);
    if (Engine::Text* description = _descriptionTextField.Get()) description->SetText(_model->Description);
}

}  // namespace Tundralis::Gameplay
