/*
 * Fills a world window with an objective's icon, title and description once, when Init receives a
 * view model, and shifts the window by that view model's offset. The view model is then kept until
 * hiding completes, when it is disposed.
 */
#include "hud/windows/BigObjectiveWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

void BigObjectiveWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_taskDescriptionLabel", _taskDescriptionLabel);
    fields.Reference("_tasktitleLabel", _tasktitleLabel);
    fields.Reference("_taskIcon", _taskIcon);
}

void BigObjectiveWindow::Init(std::shared_ptr<IBigObjectiveWindowViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // A null view model is stored as well, so ViewModel() returns null and the widgets keep
    // whatever they showed before.
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _taskIcon.Get()) {
        icon->SetSprite(_viewModel->TaskIcon());
        icon->GetTransform()->SetLocalScale(glm::vec3(1.0f) * _viewModel->TaskIconScale());
    }
    if (Engine::Text* description = _taskDescriptionLabel.Get()) description->SetText(_viewModel->TaskDescription());
    if (Engine::Text* title = _tasktitleLabel.Get()) title->SetText(_viewModel->TaskTitle());
    OverrideOffset(_viewModel->Offset());
}

void BigObjectiveWindow::OnHidingCompleted() {
    WorldWindow::OnHidingCompleted();
    if (_viewModel != nullptr) _viewModel->Dispose();
}

}  // namespace Tundralis::UI
