/*
 * Chooses the details window for an inventory item by its runtime class, builds the matching view
 * model and shows the window on top of the current one. Specific classes are tested first and
 * return early; whatever equipment remains gets the general equipment window.
 */
#include "hud/inventory/InventoryDetailsOpener.h"

#include <memory>

#include "hud/inventory/EquipmentWindow.h"
#include "hud/inventory/EquipmentWindowViewModel.h"
#include "hud/inventory/SkinWindow.h"
#include "hud/inventory/SkinWindowViewModel.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/Outfit.h"
#include "items/inventory/SnowbikeSkin.h"
#include "items/inventory/SpecialEquipment.h"
#include "items/inventory/ToolSkin.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// Shared by the three view models that use the same window class. The callback holds its own
// shared pointer, so the view model survives until the window is initialised, even if that happens
// after Open has returned.
void ShowEquipmentWindow(Brask::UICore::UIModel& ui, std::shared_ptr<IEquipmentWindowViewModel> viewModel) {
    ui.ShowWindow<EquipmentWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                   [viewModel](EquipmentWindow* window) { window->Init(viewModel); });
}

}  // namespace

void InventoryDetailsOpener::Open(IItem& item) const {
    auto* equipment = dynamic_cast<IEquipment*>(&item);
    // A failed cast means the item is no equipment; without a UI model there is nowhere to show a
    // window. Both end quietly.
    if (equipment == nullptr || _uiModel == nullptr) return;
    // Outfits and tool skins share one window, so a single branch handles both.
    if (dynamic_cast<Outfit*>(equipment) != nullptr || dynamic_cast<ToolSkin*>(equipment) != nullptr) {
        auto viewModel =
            std::make_shared<SkinWindowViewModel>(*equipment, _uiModel, *_inventoryModel, _settings, _store, false);
        _uiModel->ShowWindow<SkinWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                         [viewModel](SkinWindow* window) { window->Init(viewModel); });
        return;
    }
    if (dynamic_cast<DogSkin*>(equipment) != nullptr) {
        ShowEquipmentWindow(*_uiModel, std::make_shared<DogEquipmentWindowViewModel>(*equipment, _uiModel,
                                                                                     *_inventoryModel, _settings));
        return;
    }
    // This view model needs the concrete snowbike skin, so the cast result is kept instead of
    // being just tested.
    if (auto* bike = dynamic_cast<SnowbikeSkin*>(equipment)) {
        auto viewModel = std::make_shared<SnowbikeInventoryPreviewWindowViewModel>(*bike, *_inventoryModel, _settings, _uiModel);
        _uiModel->ShowWindow<SnowbikeInventoryPreviewWindow>(
            Brask::UICore::ShowInHierarchyStrategy::OnTop,
            [viewModel](SnowbikeInventoryPreviewWindow* window) { window->Init(viewModel); });
        return;
    }
    if (dynamic_cast<SpecialEquipment*>(equipment) != nullptr) {
        ShowEquipmentWindow(*_uiModel, std::make_shared<SpecialEquipmentPreviewViewModel>(*equipment, _uiModel,
                                                                                          *_inventoryModel, _settings));
        return;
    }
    // Must stay last: it accepts any equipment, so a new kind with its own window needs its branch
    // above this point.
    ShowEquipmentWindow(*_uiModel,
                        std::make_shared<EquipmentWindowViewModel>(*equipment, _uiModel, *_inventoryModel, _settings));
}

}  // namespace Tundralis::UI
