/*
 * Builds the preview for the skin a window was given and looks up the skin that is equipped now.
 */
#include "hud/inventory/SnowbikePreviewWindowViewModel.h"

#include "items/catalogue/SnowbikeSkinSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/SnowbikeSkin.h"

namespace Tundralis::UI {

// A null skin is tested before Id() is called and becomes ItemId::Undefined, so a preview view
// model exists either way. The inventory arrives as a reference but is kept as a pointer, so it
// must outlive this object.
SnowbikePreviewWindowViewModel::SnowbikePreviewWindowViewModel(const SnowbikeSkinSettings* skinToDisplay,
                                                               InventoryModel& inventoryModel,
                                                               const ItemViewSettings& settings,
                                                               Brask::UICore::UIModel* uiModel)
    : _skinToDisplay(skinToDisplay), _inventoryModel(&inventoryModel), _uiModel(uiModel),
      _previewViewModel(std::make_shared<SnowbikePreviewViewModel>(
          settings, skinToDisplay != nullptr ? skinToDisplay->Id() : ItemId::Undefined)) {}

// Gives null when the inventory's manager is absent or is not an EquipmentManager.
SnowbikeSkin* SnowbikePreviewWindowViewModel::GetEqquipedSkin() const {
    auto* manager = dynamic_cast<EquipmentManager*>(_inventoryModel->EquipmentManager());
    return manager != nullptr ? manager->GetEquipped<SnowbikeSkin>(EquipmentSlot::SnowbikeSkin) : nullptr;
}

}  // namespace Tundralis::UI
