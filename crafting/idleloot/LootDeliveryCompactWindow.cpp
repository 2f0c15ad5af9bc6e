/*
 * Binds the compact delivery badge to its view model. ReadFields collects the scene references,
 * then Init registers the model and subscribes to its progress and two state flags, each of which
 * drives part of the badge. The picture is set once and is not observed.
 */
#include "crafting/idleloot/LootDeliveryCompactWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Tundralis {

void LootDeliveryCompactWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_progressBarFiller", _progressBarFiller);
    fields.Reference("_inProgressIcon", _inProgressIcon);
    fields.Reference("_completedIcon", _completedIcon);
}

void LootDeliveryCompactWindow::Init(std::shared_ptr<ILootDeliveryCompactWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member because the parameter has been moved from; with no model, nothing further
    // is subscribed or set.
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->Progress(), this, [this](const float& progress) { ViewBindings::SetFill(_progressBarFiller.Get(), progress); });
    // One flag switches both the icon and the bar, so they appear together.
    Subscribe(&_viewModel->IsInProgressStateVisible(), this, [this](const bool& visible) {
        ViewBindings::SetActive(_inProgressIcon.Get(), visible);
        ViewBindings::SetActive(_progressBar.Get(), visible);
    });
    // A separate flag from the in-progress one; keeping the two exclusive is up to the view model.
    Subscribe(&_viewModel->IsCompletedStateVisible(), this,
              [this](const bool& visible) { ViewBindings::SetActive(_completedIcon.Get(), visible); });
    // An empty picture keeps the authored one.
    ViewBindings::SetSprite(_icon.Get(), _viewModel->Icon());
}

}  // namespace Tundralis
