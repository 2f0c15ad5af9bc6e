/*
 * Adds three on-off markers to the equipment cell. The base Init draws the piece, then the markers
 * are set from the wider view model interface, without subscriptions.
 */
#include "items/views/HidableEquipmentItemView.h"

#include "items/views/HidableEquipmentItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void HidableEquipmentItemView::ReadFields(Engine::FieldReader& fields) {
    EquipmentItemView::ReadFields(fields);
    fields.Reference("_missingState", _missingState);
    fields.Reference("_getLabel", _getLabel);
    fields.Reference("_discountLabel", _discountLabel);
}

void HidableEquipmentItemView::Init(std::shared_ptr<IInventoryItemViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyRootObserver* observer, bool isInteractable,
                                    Engine::ScrollRect* scrollRect) {
    // The cast comes before the base call because that call moves viewModel away.
    auto hidable = std::dynamic_pointer_cast<IHidableEquipmentItemViewModel>(viewModel);
    EquipmentItemView::Init(std::move(viewModel), observer, isInteractable, scrollRect);
    // A plain equipment model still gets its cell drawn; the three markers keep their former
    // state.
    if (hidable == nullptr) return;
    if (Engine::GameObject* missing = _missingState.Get()) missing->SetActive(hidable->IsMissingStateActive());
    if (Engine::GameObject* get = _getLabel.Get()) get->SetActive(hidable->IsGetStateActive());
    if (Engine::GameObject* discount = _discountLabel.Get()) discount->SetActive(hidable->IsDiscountLabelVisible());
}

}  // namespace Tundralis
