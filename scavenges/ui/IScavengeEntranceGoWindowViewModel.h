#pragma once

#include <string>

namespace Tundralis {

// The prompt over a scavenge entrance: the location's picture and title and
// its enter button.
class IScavengeEntranceGoWindowViewModel {
public:
    virtual ~IScavengeEntranceGoWindowViewModel() = default;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& TitleText() const = 0;
    virtual void HandleEnterButtonClick() = 0;
};

}  // namespace Tundralis
