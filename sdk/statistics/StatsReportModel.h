#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "items/ICombatStatReportPanel.h"
#include "items/inventory/CombatStat.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ICombatStatsSource;

// Keeps the reported combat stats' values as they were at creation and opens
// one report panel per changed stat. Nothing calls the report yet: a change
// of the equipment's stats is only listened to.
class StatsReportModel final : public ModelBase, public Brask::IDisposable {
public:
    // The stats to report.
    static const std::vector<CombatStat>& ReportedStats();

    // Both may be absent: without stats every value reads 0; without the
    // panel a report shows nothing.
    StatsReportModel(ICombatStatsSource* stats, ICombatStatReportPanel* panel);
    ~StatsReportModel() override;

    // The value of the stat when the model was made; 0 for one not reported.
    int InitialValue(CombatStat stat) const;
    // Reuses the stat's open report or opens one from the previous value,
    // then hands it the new value.
    void ReportChange(CombatStat stat, int previousValue, int newValue);
    std::size_t OpenReports() const { return _reports.size(); }

    void Dispose() override;

private:
    void DiscardReport(CombatStat stat);

    ICombatStatReportPanel* _panel;
    std::map<CombatStat, int> _initialValues;
    std::map<CombatStat, std::unique_ptr<ICombatStatReportPanel::Report>> _reports;
    // Completed reports, kept until the next report: one may be completing from its own call.
    std::vector<std::unique_ptr<ICombatStatReportPanel::Report>> _finished;
    Engine::Subscription _statsChanged;
};

}  // namespace Tundralis
