/*
 * Connects the stats report to its panel. CreateReport wraps a new view model in a handle, Show
 * binds that view model to the panel, and Hide gives the panel back to the UI model. The panel is
 * taken on the first successful Show and reused until Hide, so several reports in a row rebind the
 * same one.
 */
#include "hud/inventory/CombatStatReportPanelPresenter.h"

#include <utility>

#include "hud/inventory/CombatStatReportPanel.h"
#include "items/views/CombatStatReportPanelViewModel.h"
#include "items/views/ItemViewSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// What the stats report holds: the panel shares the view model, which it
// disposes when it binds another or is released.
class CombatStatReportHandle final : public ICombatStatReportPanel::Report {
public:
    explicit CombatStatReportHandle(std::shared_ptr<CombatStatReportPanelViewModel> viewModel)
        : viewModel(std::move(viewModel)) {}
    // Goes to the view model directly, so the value moves on even while no panel is bound.
    void UpdateValue(int value) override { viewModel->UpdateValue(value); }
    std::shared_ptr<CombatStatReportPanelViewModel> viewModel;
};

}  // namespace

CombatStatReportPanelPresenter::CombatStatReportPanelPresenter(Brask::UICore::UIModel* uiModel) : _uiModel(uiModel) {}

CombatStatReportPanelPresenter::~CombatStatReportPanelPresenter() = default;

std::unique_ptr<ICombatStatReportPanel::Report> CombatStatReportPanelPresenter::CreateReport(
    CombatStat stat, int previousValue, std::function<void(CombatStat)> onCompleted) {
    // Asked anew for each report. With no function set, the default Models has a null inventory
    // and the result is null, which callers must expect; missing settings do not prevent a report.
    const Models models = _models ? _models() : Models{};
    if (models.inventory == nullptr) return nullptr;
    return std::make_unique<CombatStatReportHandle>(std::make_shared<CombatStatReportPanelViewModel>(
        stat, *models.inventory, ItemViewSettings::From(models.settings), std::move(onCompleted), previousValue));
}

void CombatStatReportPanelPresenter::Show(Report& report) {
    // Only handles made by CreateReport carry a view model to bind; a report of another type is
    // ignored, as is a call before the UI is initialized.
    auto* handle = dynamic_cast<CombatStatReportHandle*>(&report);
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (handle == nullptr || ui == nullptr || !ui->IsInitialized()) return;
    CombatStatReportPanel* panel = _panel.Get();
    if (panel == nullptr) {
        // The pool logs a missing panel; the report then counts unseen.
        panel = ui->ShowOverlayingPanel<CombatStatReportPanel>();
        if (panel == nullptr) return;
        _panel = panel;
    }
    panel->Init(handle->viewModel);
}

void CombatStatReportPanelPresenter::Hide() {
    CombatStatReportPanel* panel = _panel.Get();
    // Forgotten before it is handed back, so the next Show takes a panel again instead of binding
    // a returned one. Calling Hide without a shown panel does nothing.
    _panel.Reset();
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (panel != nullptr && ui != nullptr) ui->HideOverlayingPanel(panel);
}

}  // namespace Tundralis::UI
