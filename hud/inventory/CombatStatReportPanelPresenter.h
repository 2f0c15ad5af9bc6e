#pragma once

#include <functional>
#include <memory>

#include "items/ICombatStatReportPanel.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class InventoryModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class CombatStatReportPanel;

// The stats report's panel on the UI facade: a report is the stat's panel
// view model over the inventory and settings (found when a report is made:
// they come after the facade at start-up); Show takes the panel onto the
// overlaying layer once and binds the report, Hide hands it back.
class CombatStatReportPanelPresenter final : public ICombatStatReportPanel {
public:
    struct Models {
        InventoryModel* inventory = nullptr;
        const SettingsModel* settings = nullptr;
    };

    explicit CombatStatReportPanelPresenter(Brask::UICore::UIModel* uiModel);
    ~CombatStatReportPanelPresenter() override;

    // None, or no inventory: no report is made.
    void SetModels(std::function<Models()> models) { _models = std::move(models); }

    std::unique_ptr<Report> CreateReport(CombatStat stat, int previousValue,
                                         std::function<void(CombatStat)> onCompleted) override;
    void Show(Report& report) override;
    void Hide() override;
    CombatStatReportPanel* Panel() const { return _panel.Get(); }

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    Engine::Ref<CombatStatReportPanel> _panel;
    std::function<Models()> _models;
};

}  // namespace Tundralis::UI
