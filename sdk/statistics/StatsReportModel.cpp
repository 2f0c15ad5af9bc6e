/*
 * Keeps at most one open report per combat stat on a panel, along with the stat values found at
 * construction. ReportChange opens or updates a report, and the report's callback leads to
 * DiscardReport.
 */
#include "sdk/statistics/StatsReportModel.h"

#include "items/inventory/ICombatStatsSource.h"

namespace Tundralis {

const std::vector<CombatStat>& StatsReportModel::ReportedStats() {
    static const std::vector<CombatStat> stats{CombatStat::WeaponPower};
    return stats;
}

StatsReportModel::StatsReportModel(ICombatStatsSource* stats, ICombatStatReportPanel* panel) : _panel(panel) {
    for (CombatStat stat : ReportedStats())
        _initialValues[stat] = stats != nullptr ? stats->GetCombatStatValue(stat) : 0;
    // Listened to only; what a change should open is not settled.
    if (stats != nullptr) _statsChanged = Engine::Subscription(stats->CombatStatsChanged(), [] {});
}

StatsReportModel::~StatsReportModel() { Dispose(); }

void StatsReportModel::Dispose() { _statsChanged = Engine::Subscription(); }

int StatsReportModel::InitialValue(CombatStat stat) const {
    auto it = _initialValues.find(stat);
    return it == _initialValues.end() ? 0 : it->second;
}

void StatsReportModel::ReportChange(CombatStat stat, int previousValue, int newValue) {
    if (_panel == nullptr) return;
    // Reports that finished earlier are freed here, outside their own callbacks.
    _finished.clear();
    auto it = _reports.find(stat);
    if (it == _reports.end()) {
        std::unique_ptr<ICombatStatReportPanel::Report> report =
            _panel->CreateReport(stat, previousValue, [this](CombatStat done) { DiscardReport(done); });
        // Nothing is stored when the panel gives no report, so the next change tries again.
        if (!report) return;
        it = _reports.emplace(stat, std::move(report)).first;
        _panel->Show(*it->second);
    }
    // A change from 10 to 14 opens a report at 10 and moves it to 14; a later one to 20 only
    // updates it, and its previousValue is unused.
    it->second->UpdateValue(newValue);
}

void StatsReportModel::DiscardReport(CombatStat stat) {
    auto it = _reports.find(stat);
    if (it == _reports.end()) return;
    // The report may be the caller: free it after the panel let go.
    std::unique_ptr<ICombatStatReportPanel::Report> finished = std::move(it->second);
    _reports.erase(it);
    if (_reports.empty() && _panel != nullptr) _panel->Hide();
    _finished.push_back(std::move(finished));
}

}  // namespace Tundralis
