#pragma once

#include <string>

namespace Tundralis {

// One info line of an idle-loot entry: the generators of one type, how many and how much an hour.
class IIdleLootGeneratorGroupInfoViewModel {
public:
    virtual ~IIdleLootGeneratorGroupInfoViewModel() = default;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& CountText() const = 0;
    virtual const std::string& TitleText() const = 0;
    virtual const std::string& RateText() const = 0;
};

}  // namespace Tundralis
