#pragma once

#include <string>
#include <utility>

namespace Tundralis {

// The finished section of a progressable station: the progressable's icon.
class ProgressableUpgradeCompletedViewModel {
public:
    explicit ProgressableUpgradeCompletedViewModel(std::string upgradeIcon) : _upgradeIcon(std::move(upgradeIcon)) {}
    const std::string& UpgradeIcon() const { return _upgradeIcon; }

private:
    std::string _upgradeIcon;
};

}  // namespace Tundralis
