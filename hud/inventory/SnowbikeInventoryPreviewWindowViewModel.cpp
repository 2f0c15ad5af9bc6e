#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"

#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/SnowbikeSkin.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

constexpr ItemId DefaultSnowbikeSkin = ItemId::SnowbikeSkin_Base;

}  // namespace

SnowbikeInventoryPreviewWindowViewModel::SnowbikeInventoryPreviewWindowViewModel(SnowbikeSkin& skinEquipmentToDisplay,
                                                                                 InventoryModel& inventoryModel,
                                                                                 const ItemViewSettings& settings,
                                                                                 Brask::UICore::UIModel* uiModel)
    : _skinEquipmentToDisplay(&skinEquipmentToDisplay),
      _manager(dynamic_cast<EquipmentManager*>(inventoryModel.EquipmentManager())), _uiModel(uiModel),
      _previewViewModel(std::make_shared<SnowbikePreviewViewModel>(settings, skinEquipmentToDisplay.Id())) {
    const bool equipped = IsEquipped();
    _equipButtonLabel = equipped ? "Unequip" : "Equip";
    // The worn default skin stays on.
    _equipButtonEnabled = !equipped || skinEquipmentToDisplay.Id() != DefaultSnowbikeSkin;
}

bool SnowbikeInventoryPreviewWindowViewModel::IsEquipped() const {
    const SnowbikeSkin* worn = _manager != nullptr ? _manager->GetEquipped<SnowbikeSkin>(EquipmentSlot::SnowbikeSkin) : nullptr;
    return worn != nullptr && worn->Id() == _skinEquipmentToDisplay->Id();
}

void SnowbikeInventoryPreviewWindowViewModel::OnEquipButtonClicked() {
    if (_manager != nullptr) {
        if (IsEquipped()) _manager->UnEquipItem(*_skinEquipmentToDisplay);
        else _manager->EquipItem(*_skinEquipmentToDisplay);
    }
    Close();
}

void SnowbikeInventoryPreviewWindowViewModel::OnBackButtonClicked() { Close(); }

void SnowbikeInventoryPreviewWindowViewModel::Close() {
    _previewViewModel->DisablePreview();
    if (_uiModel != nullptr) _uiModel->HideWindow<SnowbikeInventoryPreviewWindow>();
}

}  // namespace Tundralis::UI
