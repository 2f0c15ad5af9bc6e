/*
 * Fills an equipment cell from a view model: the shared item parts first, then the level, the
 * equipped mark and the NPC portrait on top. Init may run again with another view model on the
 * same cell. Level and equipped mark follow the model through the observer, while the level panel
 * and the portrait are read once per Init.
 */
#include "items/views/EquipmentItemView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void EquipmentItemView::ReadFields(Engine::FieldReader& fields) {
    InventoryItemViewComponent::ReadFields(fields);
    fields.Reference("_equippedPanel", _equippedPanel);
    fields.Reference("_targetNpcIcon", _targetNpcIcon);
    fields.Reference("_levelPanel", _levelPanel);
    fields.Reference("_levelText", _levelText);
    fields.Reference("_inventoryItemView", _inventoryItemView);
}

void EquipmentItemView::Init(std::shared_ptr<IInventoryItemViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyRootObserver* observer, bool isInteractable,
                             Engine::ScrollRect* scrollRect) {
    auto equipment = std::dynamic_pointer_cast<IEquipmentItemViewModel>(viewModel);
    if (equipment == nullptr) return;
    InventoryItemViewComponent* cell = _inventoryItemView.Get();
    // An authored reference that is empty or points back at this cell means the cell draws the
    // item parts itself. Without the second test the virtual Init below would call itself without
    // end.
    if (cell == nullptr || cell == this) cell = this;
    if (cell != this) cell->Init(viewModel, observer, isInteractable, scrollRect);
    else InventoryItemViewComponent::Init(viewModel, observer, isInteractable, scrollRect);

    // The item cell registered the view model; these bindings join its own,
    // so its next Init releases them too.
    const Brask::Reactive::ReactiveView bindings(cell);
    _viewModel = std::move(equipment);
    // Without an observer nothing can be followed, so the current values are written once and
    // later changes do not reach the cell.
    if (observer != nullptr) {
        observer->Subscribe(_viewModel->Level(), bindings, [this](const std::string& level) {
            if (Engine::Text* text = _levelText.Get()) text->SetText(level);
        });
        observer->Subscribe(_viewModel->ShowEquipped(), bindings, [this](const bool& shown) {
            if (Engine::GameObject* panel = _equippedPanel.Get()) panel->SetActive(shown);
        });
    } else {
        if (Engine::Text* text = _levelText.Get()) text->SetText(_viewModel->Level()->Value());
        if (Engine::GameObject* panel = _equippedPanel.Get()) panel->SetActive(_viewModel->ShowEquipped()->Value());
    }
    if (Engine::GameObject* level = _levelPanel.Get()) level->SetActive(_viewModel->IsLevelVisible());
    if (Engine::Image* npc = _targetNpcIcon.Get()) {
        npc->GetGameObject()->SetActive(_viewModel->IsNpcEquipment());
        // An empty portrait name leaves the sprite the image already has.
        if (_viewModel->IsNpcEquipment() && !_viewModel->TargetNpcIcon().empty()) npc->SetSprite(_viewModel->TargetNpcIcon());
    }
}

}  // namespace Tundralis
