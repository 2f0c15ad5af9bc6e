#pragma once

#include <string>

#include "hud/inventory/ISnowbikeInventoryPreviewWindowViewModel.h"
#include "hud/inventory/SnowbikePreviewWindowViewModel.h"

namespace Tundralis::UI {

// The snowbike skin window of the inventory: the preview of one owned skin
// with a button that equips it or takes it off (not the worn default skin).
class SnowbikeInventoryPreviewWindowViewModel final : public SnowbikePreviewWindowViewModel,
                                                      public ISnowbikeInventoryPreviewWindowViewModel {
public:
    SnowbikeInventoryPreviewWindowViewModel(SnowbikeSkin& skinEquipmentToDisplay, InventoryModel& inventoryModel,
                                            const ItemViewSettings& settings, Brask::UICore::UIModel* uiModel);

    void OnBackButtonClicked() override;
    const std::string& EquipButtonLabel() const override { return _equipButtonLabel; }
    bool EquipButtonEnabled() const override { return _equipButtonEnabled; }
    void OnEquipButtonClicked() override;

private:
    bool IsEquipped() const;
    void Close();

    SnowbikeSkin* _skinEquipmentToDisplay;
    std::string _equipButtonLabel;
    bool _equipButtonEnabled = false;
};

}  // namespace Tundralis::UI
