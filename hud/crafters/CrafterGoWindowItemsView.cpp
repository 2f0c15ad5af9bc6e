/*
 * Fills the full-size body of a crafter's window: one row per workshop entry plus the button that
 * offers a resource for an advert. Init binds everything to the view model through the caller's
 * observer. The click handler is attached while the component is enabled and forwards to the view
 * model, and disabling it also hides the button.
 */
#include "hud/crafters/CrafterGoWindowItemsView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/crafters/CrafterWindowItemView.h"
#include "hud/windows/AdIcon.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterGoWindowItemsView::ReadFields(Engine::FieldReader& fields) {
    _rowPrototype = fields.TemplateRef("_rowPrototype");
    fields.Reference("_rowsHolder", _rowsHolder);
    fields.Reference("_getResourceButton", _getResourceButton);
    fields.Reference("_resourceForAdIcon", _resourceForAdIcon);
    fields.Reference("_resourceForAdAmount", _resourceForAdAmount);
    fields.Reference("_adIcon", _adIcon);
}

void CrafterGoWindowItemsView::Init(std::shared_ptr<ICrafterGoWindowItemsViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICrafterGoWindowItemsViewModel& vm = *_viewModel;
    if (Brask::UICore::UIButton* button = _getResourceButton.Get()) {
        // Visibility is a plain value read during Init, not a subscription, so a later change
        // shows only after another Init.
        if (vm.IsGetButtonVisible())
            Brask::ComponentExtensions::AnimateObjectAppear(true, button->GetGameObject(), AppearDuration);
        else
            button->GetGameObject()->SetActive(false);
    }
    // With the button hidden, its badge, icon and amount are left untouched, as nobody sees them.
    if (vm.IsGetButtonVisible()) {
        observer.Subscribe(vm.IsGetButtonLoading(), this, [this](const bool& loading) {
            if (AdIcon* badge = _adIcon.Get()) badge->Setup(loading);
        });
        SetSprite(_resourceForAdIcon.Get(), vm.ResourceForAdIcon());
        SetText(_resourceForAdAmount.Get(), vm.ResourceForAdAmountText());
    }
    const auto& rows = vm.ItemsViewModels();
    // All rows share the window's observer, so their bindings are registered with the same object
    // as this view's own.
    Draw(_rows, rows.size(), _rowPrototype, _rowsHolder.Get(),
         "[CrafterGoWindowItemsView] The row prototype has no CrafterWindowItemView",
         [&](CrafterWindowItemView& row, size_t i) { row.Init(rows[i], observer); });
}

void CrafterGoWindowItemsView::HandleGetResourceClick() {
    if (_viewModel == nullptr) return;
    Engine::Image* icon = _resourceForAdIcon.Get();
    // The icon's rectangle goes along with the click so the view model knows where the resource is
    // on screen; it is null when there is no icon.
    _viewModel->HandleGetResourceButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

// The arguments must match those in OnDisable, so that the same handler is removed again.
void CrafterGoWindowItemsView::OnEnable() { Listen(_getResourceButton, this, &CrafterGoWindowItemsView::HandleGetResourceClick, true); }

void CrafterGoWindowItemsView::OnDisable() {
    Listen(_getResourceButton, this, &CrafterGoWindowItemsView::HandleGetResourceClick, false);
    // Leaves the button hidden for the next enable, until Init decides anew and can play the
    // appear animation from the hidden state.
    SetActive(_getResourceButton.Get(), false);
}

}  // namespace Tundralis::UI
