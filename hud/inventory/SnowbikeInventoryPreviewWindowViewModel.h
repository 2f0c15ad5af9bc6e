#pragma once

#include <memory>
#include <string>

#include "hud/inventory/SnowbikePreviewViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class EquipmentManager;
class InventoryModel;
class SnowbikeSkin;
}  // namespace Tundralis

namespace Tundralis::UI {

// The snowbike skin window of the inventory: the preview of one owned skin
// with a button that equips it or takes it off (not the worn default skin).
class ISnowbikeInventoryPreviewWindowViewModel {
public:
    virtual ~ISnowbikeInventoryPreviewWindowViewModel() = default;
    virtual const std::string& Title() const = 0;
    virtual void OnBackButtonClicked() = 0;
    virtual std::shared_ptr<ISnowbikePreviewViewModel> PreviewViewModel() const = 0;
    virtual const std::string& EquipButtonLabel() const = 0;
    virtual bool EquipButtonEnabled() const = 0;
    virtual void OnEquipButtonClicked() = 0;
};

class SnowbikeInventoryPreviewWindowViewModel final : public ISnowbikeInventoryPreviewWindowViewModel {
public:
    SnowbikeInventoryPreviewWindowViewModel(SnowbikeSkin& skinEquipmentToDisplay, InventoryModel& inventoryModel,
                                            const ItemViewSettings& settings, Brask::UICore::UIModel* uiModel);

    const std::string& Title() const override { return _title; }
    void OnBackButtonClicked() override;
    std::shared_ptr<ISnowbikePreviewViewModel> PreviewViewModel() const override { return _previewViewModel; }
    const std::string& EquipButtonLabel() const override { return _equipButtonLabel; }
    bool EquipButtonEnabled() const override { return _equipButtonEnabled; }
    void OnEquipButtonClicked() override;

private:
    bool IsEquipped() const;
    void Close();

    SnowbikeSkin* _skinEquipmentToDisplay;
    EquipmentManager* _manager;
    Brask::UICore::UIModel* _uiModel;
    std::shared_ptr<ISnowbikePreviewViewModel> _previewViewModel;
    std::string _title = "Snowbike Skin";
    std::string _equipButtonLabel;
    bool _equipButtonEnabled = false;
};

}  // namespace Tundralis::UI
