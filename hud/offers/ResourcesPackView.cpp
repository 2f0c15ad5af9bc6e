/*
 * Shows one resource pack and passes taps on its buy button to the view model. Init takes the view
 * model and writes both texts once; nothing is subscribed, so a later change of items or price
 * shows only after another Init. Taps are heard between OnEnable and OnDisable.
 */
#include "hud/offers/ResourcesPackView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/offers/IResourcesPackViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Tundralis::UI {

void ResourcesPackView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_buyButton", _buyButton);
    fields.Reference("_priceText", _priceText);
    fields.Reference("_itemsText", _itemsText);
}

void ResourcesPackView::SetParts(const Parts& parts) {
    _buyButton = parts.buyButton;
    _priceText = parts.priceText;
    _itemsText = parts.itemsText;
}

void ResourcesPackView::Init(std::shared_ptr<IResourcesPackViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyObserver* observer) {
    if (observer != nullptr) {
        observer->Unsubscribe(this);
        observer->RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    } else {
        // The parameter is moved from on both paths, so the code below reads _viewModel instead.
        _viewModel = std::move(viewModel);
    }
    if (_viewModel == nullptr) return;
    std::string items;
    for (const ItemTypeAmountPair& item : _viewModel->Items()) {
        // The gap goes before each item but the first: amounts 5 and 12 give "+5 ", the first
        // item's text, two spaces, "+12 " and the second item's text.
        if (!items.empty()) items += "  ";
        items += "+" + std::to_string(item.Amount()) + " " + ItemIdText(item.Id());
    }
    if (Engine::Text* label = _itemsText.Get()) label->SetText(items);
    if (Engine::Text* price = _priceText.Get()) price->SetText(_viewModel->PriceText());
}

void ResourcesPackView::OnBuyButtonClick() {
    if (_viewModel == nullptr) return;
    Brask::UICore::UIButton* button = _buyButton.Get();
    // The view model starts the item flights from this point; without a button the view's own
    // position serves.
    _viewModel->HandleBuyButtonClick(button != nullptr ? button->GetGameObject()->GetTransform().GetPosition()
                                                       : GetGameObject()->GetTransform().GetPosition());
}

void ResourcesPackView::OnEnable() { _click.Listen(_buyButton.Get(), {this, &ResourcesPackView::OnBuyButtonClick}); }

void ResourcesPackView::OnDisable() { _click.Stop(); }

}  // namespace Tundralis::UI
