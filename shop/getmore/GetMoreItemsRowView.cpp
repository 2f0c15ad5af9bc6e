/*
 * Shows one missing item with its advert offer and passes a tap on the advert button back with the
 * row's item.
 */
#include "shop/getmore/GetMoreItemsRowView.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void GetMoreItemsRowView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_itemText", _itemText);
    fields.Reference("_missingText", _missingText);
    fields.Reference("_adButton", _adButton);
    fields.Reference("_adAmountText", _adAmountText);
}

void GetMoreItemsRowView::Init(const GetMoreItemsRow& row, std::function<void(ItemId)> onAdTap) {
    // The row is copied, so a later tap still knows its item after the view model has rebuilt its
    // list.
    _row = row;
    _onAdTap = std::move(onAdTap);
    ViewBindings::SetText(_itemText.Get(), ItemIdText(row.item));
    ViewBindings::SetText(_missingText.Get(), std::to_string(row.missing));
    ViewBindings::SetText(_adAmountText.Get(), "+" + std::to_string(row.amountPerAd));
    // With 3 missing and 5 per advert the texts read "3" and "+5". An amount of 0 turns the button
    // off.
    ViewBindings::SetActive(_adButton.Get(), row.amountPerAd > 0);
}

void GetMoreItemsRowView::HandleAdButtonClick() {
    // A tap before Init finds no callback and is ignored.
    if (_onAdTap) _onAdTap(_row.item);
}

void GetMoreItemsRowView::OnEnable() { ViewBindings::Listen(_adButton, this, &GetMoreItemsRowView::HandleAdButtonClick, true); }

void GetMoreItemsRowView::OnDisable() {
    ViewBindings::Listen(_adButton, this, &GetMoreItemsRowView::HandleAdButtonClick, false);
}

}  // namespace Tundralis
