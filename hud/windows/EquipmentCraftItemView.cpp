/*
 * Fills an equipment product cell from its view model: the showcase first, then one of two info
 * blocks that are never both switched on. The object references come from ReadFields, so it has to
 * run before Init for the cell to show anything. Each Init writes the values once and then hands
 * the view model to the observer.
 */
#include "hud/windows/EquipmentCraftItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "items/views/EquipmentItemShowcaseView.h"
#include "items/views/IEquipmentItemShowcaseViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void EquipmentCraftItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_equipmentItemShowcaseView", _equipmentItemShowcaseView);
    fields.Reference("_equipmentNpcInfo", _equipmentNpcInfo);
    fields.Reference("_equipmentCombatStatInfo", _equipmentCombatStatInfo);
    fields.Reference("_combatStatUnit", _combatStatUnit);
    fields.Reference("_combatStatGain", _combatStatGain);
    fields.Reference("_combatStatIcon", _combatStatIcon);
}

void EquipmentCraftItemView::Init(std::shared_ptr<IEquipmentCraftItemViewModel> viewModel,
                                  Brask::Reactive::IReactivePropertyObserver& observer) {
    // A null view model leaves the cell's last contents in place and still goes on to the
    // registration below.
    if (viewModel != nullptr) {
        const IEquipmentItemShowcaseViewModel& showcase = viewModel->EquipmentItemShowcaseViewModel();
        if (EquipmentItemShowcaseView* view = _equipmentItemShowcaseView.Get()) view->Init(showcase);
        const bool npc = showcase.IsNpcEquipment();
        ViewBindings::SetActive(_equipmentCombatStatInfo.Get(), !npc);
        ViewBindings::SetActive(_equipmentNpcInfo.Get(), npc);
        // The stat texts and icon are written only when their block shows; a gain of 12 reads
        // "+12".
        if (!npc) {
            ViewBindings::SetText(_combatStatUnit.Get(), viewModel->CombatStatUnit());
            ViewBindings::SetText(_combatStatGain.Get(), Brask::TextFormat::Format("+{0}", viewModel->CombatStatGain()));
            ViewBindings::SetSprite(_combatStatIcon.Get(), viewModel->CombatStatIcon());
        }
    }
    // Last, since the move may empty the local pointer that the lines above read.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
}

// Null when the showcase reference is unset, so callers must check.
Engine::Image* EquipmentCraftItemView::Icon() const {
    const EquipmentItemShowcaseView* view = _equipmentItemShowcaseView.Get();
    return view != nullptr ? view->Icon() : nullptr;
}

}  // namespace Tundralis::UI
