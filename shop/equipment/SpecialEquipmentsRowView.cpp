/*
 * Fills one product row from a SpecialEquipmentsRow and passes a buy tap back through the callback
 * given to Init. The enable and disable hooks connect the button to the click handler. The row
 * makes no purchase decision itself; it reports where its icon stands.
 */
#include "shop/equipment/SpecialEquipmentsRowView.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tundralis {

void SpecialEquipmentsRowView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_icon", _icon);
    fields.Reference("_nameText", _nameText);
    fields.Reference("_bonusText", _bonusText);
    fields.Reference("_priceText", _priceText);
    fields.Reference("_buyButton", _buyButton);
    fields.Reference("_ownedState", _ownedState);
}

void SpecialEquipmentsRowView::Init(const SpecialEquipmentsRow& row, std::function<void(glm::vec3)> onBuy) {
    _onBuy = std::move(onBuy);
    ViewBindings::SetSprite(_icon.Get(), row.icon);
    // A row whose item had no settings arrives without a name, so the item's id text stands in.
    ViewBindings::SetText(_nameText.Get(), row.name.empty() ? ItemIdText(row.item) : row.name);
    std::string bonus;
    for (const ItemTypeAmountPair& item : row.bonusItems) {
        if (!bonus.empty()) bonus += "  ";
        bonus += "+" + std::to_string(item.Amount()) + " " + ItemIdText(item.Id());
    }
    ViewBindings::SetText(_bonusText.Get(), bonus);
    ViewBindings::SetText(_priceText.Get(), row.price);
    // Both states are set on each Init, because a reused row may last have shown a product in the
    // opposite state.
    ViewBindings::SetActive(_buyButton.Get(), !row.owned);
    ViewBindings::SetActive(_ownedState.Get(), row.owned);
}

void SpecialEquipmentsRowView::HandleBuyButtonClick() {
    if (!_onBuy) return;
    // The position is read at the click, not at Init; without an icon the row's own position is
    // used.
    const Engine::Image* icon = _icon.Get();
    _onBuy(icon != nullptr ? icon->GetGameObject()->GetTransform().GetPosition() : GetGameObject()->GetTransform().GetPosition());
}

void SpecialEquipmentsRowView::OnEnable() {
    ViewBindings::Listen(_buyButton, this, &SpecialEquipmentsRowView::HandleBuyButtonClick, true);
}

void SpecialEquipmentsRowView::OnDisable() {
    ViewBindings::Listen(_buyButton, this, &SpecialEquipmentsRowView::HandleBuyButtonClick, false);
}

}  // namespace Tundralis
