/*
 * Drives the inventory's snowbike window: it decides the button's label and whether it works, then
 * equips or takes off the skin. Label and enabled state are worked out once in the constructor,
 * while a click asks again whether the skin is worn. Both the equip and the back button end in
 * Close.
 */
#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"

#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/SnowbikeSkin.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

constexpr ItemId SnowbikeInventoryPreviewDefaultSkin = ItemId::SnowbikeSkin_Base;

}  // namespace

SnowbikeInventoryPreviewWindowViewModel::SnowbikeInventoryPreviewWindowViewModel(SnowbikeSkin& skinEquipmentToDisplay,
                                                                                 InventoryModel& inventoryModel,
                                                                                 const ItemViewSettings& settings,
                                                                                 Brask::UICore::UIModel* uiModel)
    : SnowbikePreviewWindowViewModel(&skinEquipmentToDisplay.Settings(), inventoryModel, settings, uiModel),
      _skinEquipmentToDisplay(&skinEquipmentToDisplay) {
    SetTitle("Snowbike Skin");
    const bool equipped = IsEquipped();
    _equipButtonLabel = equipped ? "Unequip" : "Equip";
    // The worn default skin stays on.
    _equipButtonEnabled = !equipped || skinEquipmentToDisplay.Id() != SnowbikeInventoryPreviewDefaultSkin;
}

bool SnowbikeInventoryPreviewWindowViewModel::IsEquipped() const {
    // Ids, not instances: another instance of the same skin counts as worn.
    const SnowbikeSkin* worn = GetEqquipedSkin();
    return worn != nullptr && worn->Id() == _skinEquipmentToDisplay->Id();
}

void SnowbikeInventoryPreviewWindowViewModel::OnEquipButtonClicked() {
    // Without an EquipmentManager nothing is equipped, but the window still closes.
    if (auto* manager = dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager())) {
        if (IsEquipped()) manager->UnEquipItem(*_skinEquipmentToDisplay);
        else manager->EquipItem(*_skinEquipmentToDisplay);
    }
    Close();
}

void SnowbikeInventoryPreviewWindowViewModel::OnBackButtonClicked() { Close(); }

void SnowbikeInventoryPreviewWindowViewModel::Close() {
    // The preview is switched off before the window is hidden, as hiding may release this object.
    PreviewViewModel()->DisablePreview();
    if (_uiModel != nullptr) _uiModel->HideWindow<SnowbikeInventoryPreviewWindow>();
}

}  // namespace Tundralis::UI
