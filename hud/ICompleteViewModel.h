#pragma once

#include <string>

namespace Tundralis {

// The finished-work panel of the station windows (crafts and upgrades): the
// product's icon and tier background, the count and the label.
class ICompleteViewModel {
public:
    virtual ~ICompleteViewModel() = default;

    virtual const std::string& ObjectIcon() const = 0;
    virtual const std::string& TierIcon() const = 0;
    virtual bool ShowTierIcon() const = 0;
    virtual const std::string& CountText() const = 0;
    virtual const std::string& LabelText() const = 0;
};

}  // namespace Tundralis
