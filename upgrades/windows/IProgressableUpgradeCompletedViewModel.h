#pragma once

#include <string>

namespace Tundralis {

// What the finished section of a progressable station shows.
class IProgressableUpgradeCompletedViewModel {
public:
    virtual ~IProgressableUpgradeCompletedViewModel() = default;
    virtual const std::string& UpgradeIcon() const = 0;
};

}  // namespace Tundralis
