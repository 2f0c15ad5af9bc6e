#pragma once

#include <string>

#include "items/views/IEquipmentItemShowcaseViewModel.h"

namespace Tundralis::UI {

// The details window of one owned equipment item; its values are fixed when built.
class IEquipmentWindowViewModel {
public:
    virtual ~IEquipmentWindowViewModel() = default;
    virtual const IEquipmentItemShowcaseViewModel* EquipmentItemShowcaseViewModel() const = 0;
    virtual std::string HeaderText() const = 0;
    virtual const std::string& EquipmentTypeText() const = 0;
    virtual const std::string& EquipButtonText() const = 0;
    virtual bool IsEquipButtonVisible() const = 0;
    virtual bool IsEquipStateActive() const = 0;
    virtual void HandleCloseButtonClick() = 0;
    virtual void HandleEquipButtonClick() = 0;
};

}  // namespace Tundralis::UI
