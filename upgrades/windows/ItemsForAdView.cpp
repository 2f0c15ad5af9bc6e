/*
 * Shows an advert offer and passes its button clicks to the view model. Init must supply the view
 * model before a click has any effect; from then on only the loading badge is followed, while the
 * label and icon are set once.
 */
#include "upgrades/windows/ItemsForAdView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/AdIcon.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/windows/IItemsForAdViewModel.h"

namespace Tundralis {

using namespace ViewBindings;

void ItemsForAdView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_getItemButton", _getItemButton);
    fields.Reference("_itemsForAdIcon", _itemsForAdIcon);
    fields.Reference("_itemsForAdLabel", _itemsForAdLabel);
    fields.Reference("_getItemsAdIcon", _getItemsAdIcon);
}

void ItemsForAdView::Init(std::shared_ptr<IItemsForAdViewModel> viewModel,
                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // The parameter is moved away here, so everything below reads the member the observer was
    // given to fill.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->IsGetItemsAdLoadingVisible(), this, [this](const bool& loading) {
        if (UI::AdIcon* badge = _getItemsAdIcon.Get()) badge->Setup(loading);
    });
    SetText(_itemsForAdLabel.Get(), _viewModel->ItemsForAdAmount());
    SetSprite(_itemsForAdIcon.Get(), _viewModel->ItemsForAdSprite());
}

void ItemsForAdView::OnGetItemButtonClick() {
    if (_viewModel == nullptr) return;
    // The item's icon, not the button, is where the flight starts; without an icon the view model
    // gets null and still shows the advert.
    Engine::Image* icon = _itemsForAdIcon.Get();
    _viewModel->HandleGetItemButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

void ItemsForAdView::OnEnable() { Listen(_getItemButton, this, &ItemsForAdView::OnGetItemButtonClick, true); }

// Undoes OnEnable's registration with the same arguments, so a disabled view takes no clicks and
// enabling again does not add a second listener.
void ItemsForAdView::OnDisable() { Listen(_getItemButton, this, &ItemsForAdView::OnGetItemButtonClick, false); }

}  // namespace Tundralis
