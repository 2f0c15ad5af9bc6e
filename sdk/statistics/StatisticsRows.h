#pragma once

namespace Tundralis {

// Fills the gameplay states' StatisticsMonitoringModel row.
void RegisterStatisticsRows();

}  // namespace Tundralis
