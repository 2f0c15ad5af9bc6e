/*
 * Binds the daily missions window and its rows to their view models. Init registers the model and
 * subscribes to its properties, whose callbacks write into the texts, buttons and marks found by
 * ReadFields. A change of the missions' list leads to DrawRows, which hands each drawn row its
 * mission's model and the window itself as observer. Taps travel the other way, from listeners
 * attached in OnEnable through the Handle methods to the view model.
 */
#include "passes/ui/DailyMissionsWindow.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "passes/ui/DailyMissionRowView.h"
#include "passes/ui/IDailyMissionRowViewModel.h"
#include "passes/ui/IDailyMissionsWindowViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

// ---- a mission's row ----

void DailyMissionRowView::ReadFields(Engine::FieldReader& fields) {
    // The quoted names are the keys the reader is asked for, separate from the C++ member names,
    // so renaming a member must not change them by accident.
    fields.Reference("_description", _description);
    fields.Reference("_progress", _progress);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_doneMark", _doneMark);
}

void DailyMissionRowView::Init(std::shared_ptr<IDailyMissionRowViewModel> viewModel,
                               Brask::Reactive::IReactivePropertyObserver& observer) {
    // The same row again keeps its bindings.
    if (viewModel != nullptr && viewModel == _viewModel) return;
    // The parameter is moved from here, so the code below must read the member instead.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Init with null ends here, leaving the row with no new bindings.
    if (_viewModel == nullptr) return;
    // The callback looks up the text part when it runs, not when it is bound.
    observer.Subscribe(&_viewModel->DescriptionText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_description.Get(), text); });
    observer.Subscribe(&_viewModel->ProgressText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_progress.Get(), text); });
    observer.Subscribe(&_viewModel->IsClaimAvailable(), this,
                       [this](const bool& available) { ViewBindings::SetActive(_claimButton.Get(), available); });
    observer.Subscribe(&_viewModel->IsFinished(), this,
                       [this](const bool& finished) { ViewBindings::SetActive(_doneMark.Get(), finished); });
}

void DailyMissionRowView::HandleClaimClick() {
    // A tap can come before Init has supplied a model, and then does nothing.
    if (_viewModel != nullptr) _viewModel->Claim();
}

// The last argument attaches the listener when true and detaches it when false. OnDisable must
// name the same button and handler, so the two stay a pair.
void DailyMissionRowView::OnEnable() { ViewBindings::Listen(_claimButton, this, &DailyMissionRowView::HandleClaimClick, true); }
void DailyMissionRowView::OnDisable() {
    ViewBindings::Listen(_claimButton, this, &DailyMissionRowView::HandleClaimClick, false);
}

// ---- the window ----

void DailyMissionsWindow::ReadFields(Engine::FieldReader& fields) {
    // The base window reads its own fields as well, so this call must stay.
    Window::ReadFields(fields);
    fields.Reference("_timeLeft", _timeLeft);
    fields.Reference("_milestones", _milestones);
    fields.Reference("_claimMilestoneButton", _claimMilestoneButton);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_backgroundButton", _backgroundButton);
    fields.Reference("_rowsHolder", _rowsHolder);
    // Kept as a template rather than a live part: DrawRows passes it on as the source for rows.
    _rowTemplate = fields.TemplateRef("_rowTemplate");
}

void DailyMissionsWindow::Init(std::shared_ptr<IDailyMissionsWindowViewModel> viewModel) {
    // Unlike a row, the window does not check for the same model, so a repeated Init registers and
    // subscribes anew.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->TimeLeftText(), this,
              [this](const std::string& text) { ViewBindings::SetText(_timeLeft.Get(), text); });
    Subscribe(&_viewModel->MilestonesText(), this,
              [this](const std::string& text) { ViewBindings::SetText(_milestones.Get(), text); });
    Subscribe(&_viewModel->IsMilestoneClaimAvailable(), this,
              [this](const bool& available) { ViewBindings::SetActive(_claimMilestoneButton.Get(), available); });
    // The list passed in is ignored, since DrawRows reads the whole list again from the view
    // model.
    Subscribe(&_viewModel->Missions(), this,
              [this](const Brask::Reactive::IReactiveListProperty<std::shared_ptr<IDailyMissionRowViewModel>>&) {
                  DrawRows();
              });
}

void DailyMissionsWindow::DrawRows() {
    if (_viewModel == nullptr) return;
    const auto& missions = _viewModel->Missions();
    const size_t count = static_cast<size_t>(missions.Count());
    // Row i is given mission i, so three missions use indices 0 to 2. A row that already shows the
    // same model returns early from its Init, so a redraw keeps its bindings.
    ViewBindings::Draw(_rows, count, _rowTemplate, _rowsHolder.Get(), MissingRowView,
                       [&](DailyMissionRowView& row, size_t i) { row.Init(missions[static_cast<int>(i)], *this); });
}

void DailyMissionsWindow::HandleClaimMilestoneClick() {
    if (_viewModel != nullptr) _viewModel->ClaimMilestone();
}

// Serves both the close button and the background, so a tap on either closes the window through
// the view model.
void DailyMissionsWindow::HandleCloseClick() {
    if (_viewModel != nullptr) _viewModel->Close();
}

void DailyMissionsWindow::OnEnable() {
    // The base is enabled before the listeners are attached; OnDisable mirrors this by detaching
    // them before the base is disabled.
    Window::OnEnable();
    ViewBindings::Listen(_claimMilestoneButton, this, &DailyMissionsWindow::HandleClaimMilestoneClick, true);
    ViewBindings::Listen(_closeButton, this, &DailyMissionsWindow::HandleCloseClick, true);
    ViewBindings::Listen(_backgroundButton, this, &DailyMissionsWindow::HandleCloseClick, true);
}

void DailyMissionsWindow::OnDisable() {
    // A listener added in OnEnable needs its matching removal here, or it would stay attached
    // while the window is disabled.
    ViewBindings::Listen(_claimMilestoneButton, this, &DailyMissionsWindow::HandleClaimMilestoneClick, false);
    ViewBindings::Listen(_closeButton, this, &DailyMissionsWindow::HandleCloseClick, false);
    ViewBindings::Listen(_backgroundButton, this, &DailyMissionsWindow::HandleCloseClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
