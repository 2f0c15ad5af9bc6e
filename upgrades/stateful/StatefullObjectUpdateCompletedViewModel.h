#pragma once

#include <string>

#include "upgrades/ICompleteViewModel.h"

namespace Tundralis {

// The claim section of a timed state-changeable object: its icon and name,
// taken when made; empty when no object has the GUID.
class StatefullObjectUpdateCompletedViewModel final : public ICompleteViewModel {
public:
    explicit StatefullObjectUpdateCompletedViewModel(const std::string& objectGuid);

    const std::string& ObjectIcon() const override { return _objectIcon; }
    const std::string& TierIcon() const override { return _none; }
    bool ShowTierIcon() const override { return false; }
    const std::string& CountText() const override { return _none; }
    const std::string& LabelText() const override { return _labelText; }

private:
    std::string _objectIcon;
    std::string _labelText;
    std::string _none;
};

}  // namespace Tundralis
