#pragma once

#include <string>
#include <utility>

#include "upgrades/windows/IProgressableUpgradeCompletedViewModel.h"

namespace Tundralis {

class IUpgradingProgressable;
class ProgressablesSettings;

// The finished section of a progressable station: the progressable's icon.
class ProgressableUpgradeCompletedViewModel final : public IProgressableUpgradeCompletedViewModel {
public:
    explicit ProgressableUpgradeCompletedViewModel(std::string upgradeIcon) : _upgradeIcon(std::move(upgradeIcon)) {}
    // The icon of the record's progressable; none when the settings do not list it.
    ProgressableUpgradeCompletedViewModel(const IUpgradingProgressable& record, const ProgressablesSettings& settings);
    const std::string& UpgradeIcon() const override { return _upgradeIcon; }

private:
    std::string _upgradeIcon;
};

}  // namespace Tundralis
