#pragma once

#include <string>

namespace Tundralis::UI {

// What the inventory's snowbike skin window adds to a preview window: a
// button that equips the skin or takes it off.
class ISnowbikeInventoryPreviewWindowViewModel {
public:
    virtual ~ISnowbikeInventoryPreviewWindowViewModel() = default;
    virtual const std::string& EquipButtonLabel() const = 0;
    virtual bool EquipButtonEnabled() const = 0;
    virtual void OnEquipButtonClicked() = 0;
};

}  // namespace Tundralis::UI
