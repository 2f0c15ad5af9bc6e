#include "hud/inventory/InventoryDetailsOpener.h"

#include <memory>

#include "hud/inventory/EquipmentWindow.h"
#include "hud/inventory/EquipmentWindowViewModel.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/SnowbikeSkin.h"
#include "items/inventory/SpecialEquipment.h"
#include "items/inventory/ToolSkin.h"
#include "platform/core/Log.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

void ShowEquipmentWindow(Brask::UICore::UIModel& ui, std::shared_ptr<IEquipmentWindowViewModel> viewModel) {
    ui.ShowWindow<EquipmentWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                   [viewModel](EquipmentWindow* window) { window->Init(viewModel); });
}

}  // namespace

void InventoryDetailsOpener::Open(IItem& item) const {
    auto* equipment = dynamic_cast<IEquipment*>(&item);
    if (equipment == nullptr || _uiModel == nullptr) return;
    if (dynamic_cast<Outfit*>(equipment) != nullptr || dynamic_cast<ToolSkin*>(equipment) != nullptr) {
        Engine::Log::Warning("[InventoryWindow] SkinWindow cannot be opened: it is not built yet");
        return;
    }
    if (dynamic_cast<DogSkin*>(equipment) != nullptr) {
        ShowEquipmentWindow(*_uiModel, std::make_shared<DogEquipmentWindowViewModel>(*equipment, _uiModel,
                                                                                     *_inventoryModel, _settings));
        return;
    }
    if (dynamic_cast<SnowbikeSkin*>(equipment) != nullptr) {
        Engine::Log::Warning("[InventoryWindow] SnowbikeInventoryPreviewWindow cannot be opened: it is not built yet");
        return;
    }
    if (dynamic_cast<SpecialEquipment*>(equipment) != nullptr) {
        ShowEquipmentWindow(*_uiModel, std::make_shared<SpecialEquipmentPreviewViewModel>(*equipment, _uiModel,
                                                                                          *_inventoryModel, _settings));
        return;
    }
    ShowEquipmentWindow(*_uiModel,
                        std::make_shared<EquipmentWindowViewModel>(*equipment, _uiModel, *_inventoryModel, _settings));
}

}  // namespace Tundralis::UI
