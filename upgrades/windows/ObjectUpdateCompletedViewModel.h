#pragma once

#include <string>
#include <utility>

#include "hud/ICompleteViewModel.h"

namespace Tundralis {

class UpgradableObjectData;

// The finished-upgrade section: the object's icon and name, taken when made
// (the timed state-changeable objects' section is one too).
class ObjectUpdateCompletedViewModel : public ICompleteViewModel {
public:
    explicit ObjectUpdateCompletedViewModel(const UpgradableObjectData& object);
    ObjectUpdateCompletedViewModel(std::string objectIcon, std::string labelText)
        : _objectIcon(std::move(objectIcon)), _labelText(std::move(labelText)) {}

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
