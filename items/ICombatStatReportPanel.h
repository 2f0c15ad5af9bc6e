#pragma once

#include <functional>
#include <memory>

#include "items/inventory/CombatStat.h"

namespace Tundralis {

// The overlaying panel that shows how a combat stat changed
// (CombatStatReportPanel with its view model), as the UI opens it.
class ICombatStatReportPanel {
public:
    // One stat's report: takes the new value; calls its completion with the
    // stat once the panel is done with it.
    class Report {
    public:
        virtual ~Report() = default;
        virtual void UpdateValue(int value) = 0;
    };

    virtual ~ICombatStatReportPanel() = default;

    // The view model of the stat's report (it gets the inventory and
    // settings models from whoever implements this).
    virtual std::unique_ptr<Report> CreateReport(CombatStat stat, int previousValue,
                                                 std::function<void(CombatStat)> onCompleted) = 0;
    // Shows the panel bound to the report with the default show strategy.
    virtual void Show(Report& report) = 0;
    virtual void Hide() = 0;
};

// A model that holds the panel (the UI facade's), for the stats report to find.
class ICombatStatReportPanelSource {
public:
    virtual ~ICombatStatReportPanelSource() = default;
    virtual ICombatStatReportPanel* CombatStatReportPanel() = 0;
};

}  // namespace Tundralis
