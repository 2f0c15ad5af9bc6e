/*
 * Looks up the finished progressable's icon once, at construction, and keeps its own copy of the
 * string; neither argument is stored.
 */
#include "upgrades/windows/ProgressableUpgradeCompletedViewModel.h"

#include "tasks/kinds/IUpgradingProgressable.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesSettings.h"

namespace Tundralis {

ProgressableUpgradeCompletedViewModel::ProgressableUpgradeCompletedViewModel(const IUpgradingProgressable& record,
                                                                             const ProgressablesSettings& settings) {
    // Stays empty when the id is not listed.
    if (const ProgressableSettings* progressable = settings.Get(record.Id())) _upgradeIcon = progressable->Icon();
}

}  // namespace Tundralis
