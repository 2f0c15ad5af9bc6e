/*
 * Tests the model that opens one panel report per changed stat, reuses it for further changes and
 * hides the panel when the last report completes. A fake stats source supplies starting values. A
 * fake panel creates reports that record their updates and keep the completion callback, so a test
 * can finish a report itself or let it finish inside its own update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/ICombatStatReportPanel.h"
#include "items/inventory/ICombatStatsSource.h"
#include "sdk/statistics/StatsReportModel.h"

namespace StatsReportTestsLocal {

using Tundralis::CombatStat;
using Tundralis::ICombatStatReportPanel;
using Tundralis::StatsReportModel;

class Stats : public Tundralis::ICombatStatsSource {
public:
    // WeaponPower differs from all other stats on purpose: a SniperLevel that was read here would
    // show 7, so an initial value of 0 proves it was not read.
    int GetCombatStatValue(CombatStat stat) const override { return stat == CombatStat::WeaponPower ? 42 : 7; }
    Engine::Event<>& CombatStatsChanged() override { return changed; }
    Engine::Event<> changed;
};

class Panel : public ICombatStatReportPanel {
public:
    // Refers back to its panel, even in the destructor, so the panel must outlive each report. The
    // tests declare the panel before the model for that reason.
    struct Opened : Report {
        Opened(Panel& panel, CombatStat stat, int previous, std::function<void(CombatStat)> done)
            : panel(panel), stat(stat), previous(previous), done(std::move(done)) {}
        ~Opened() override { ++panel.freed; }
        void UpdateValue(int value) override {
            values.push_back(value);
            if (panel.completeOnUpdate) done(stat);  // completes from inside its own call
        }
        Panel& panel;
        CombatStat stat;
        int previous;
        std::function<void(CombatStat)> done;
        std::vector<int> values;
    };

    // Ownership passes to the caller. The list keeps a plain pointer for inspection, valid only
    // until the model frees the report.
    std::unique_ptr<Report> CreateReport(CombatStat stat, int previousValue,
                                         std::function<void(CombatStat)> onCompleted) override {
        auto report = std::make_unique<Opened>(*this, stat, previousValue, std::move(onCompleted));
        created.push_back(report.get());
        return report;
    }
    void Show(Report&) override { ++shows; }
    void Hide() override { ++hides; }

    std::vector<Opened*> created;
    int shows = 0;
    int hides = 0;
    int freed = 0;
    bool completeOnUpdate = false;
};

TEST(StatsReport, TheWeaponPowerAtCreationIsKept) {
    Stats stats;
    StatsReportModel model(&stats, nullptr);
    EXPECT_EQ(StatsReportModel::ReportedStats(), (std::vector<CombatStat>{CombatStat::WeaponPower}));
    EXPECT_EQ(model.InitialValue(CombatStat::WeaponPower), 42);
    EXPECT_EQ(model.InitialValue(CombatStat::SniperLevel), 0);
    stats.changed.Raise();  // listened to, nothing opens
    EXPECT_EQ(model.OpenReports(), 0u);
    // Without a stats source there is nothing to read, and the value is 0.
    EXPECT_EQ(StatsReportModel(nullptr, nullptr).InitialValue(CombatStat::WeaponPower), 0);
}

TEST(StatsReport, AStatsOpenReportIsReusedAndThePanelHidesWhenTheLastCompletes) {
    Panel panel;
    StatsReportModel model(nullptr, &panel);
    model.ReportChange(CombatStat::WeaponPower, 10, 12);
    // The second change goes to the open report: its values become 12, 15 while its previous value
    // stays 10, the one from the first change. Show runs once per new report, hence two shows for
    // three changes.
    model.ReportChange(CombatStat::WeaponPower, 12, 15);
    model.ReportChange(CombatStat::SniperLevel, 1, 2);
    ASSERT_EQ(panel.created.size(), 2u);
    EXPECT_EQ(panel.shows, 2);
    EXPECT_EQ(panel.created[0]->previous, 10);
    EXPECT_EQ(panel.created[0]->values, (std::vector<int>{12, 15}));

    panel.created[0]->done(CombatStat::WeaponPower);
    EXPECT_EQ(panel.hides, 0);
    EXPECT_EQ(model.OpenReports(), 1u);
    panel.created[1]->done(CombatStat::SniperLevel);
    EXPECT_EQ(panel.hides, 1);
    EXPECT_EQ(model.OpenReports(), 0u);

    // Both reports have completed, so this opens a fresh one. By the time the call returns, the
    // two finished reports are freed.
    model.ReportChange(CombatStat::WeaponPower, 15, 16);
    EXPECT_EQ(panel.created.size(), 3u);  // a new report after completion
    EXPECT_EQ(panel.freed, 2);
}

TEST(StatsReport, AReportThatCompletesWithinItsOwnUpdateIsFreedSafely) {
    Panel panel;
    panel.completeOnUpdate = true;
    StatsReportModel model(nullptr, &panel);
    model.ReportChange(CombatStat::WeaponPower, 1, 2);
    EXPECT_EQ(model.OpenReports(), 0u);
    EXPECT_EQ(panel.hides, 1);
    EXPECT_EQ(panel.freed, 0);  // still on its own call stack then
    model.ReportChange(CombatStat::WeaponPower, 2, 3);
    // Only the first report is gone. The second also completed inside its own update and stays
    // allocated for now, since freeing it there would destroy an object whose method is still
    // running.
    EXPECT_EQ(panel.freed, 1);
}

}  // namespace StatsReportTestsLocal
