/*
 * Draws a crafter's strip as a pool of item views. Init subscribes to the item list, each
 * delivered list goes through Redraw, and every entry in it is bound to a view with the observer
 * remembered from Init.
 */
#include "hud/crafters/CrafterGoWindowItemsCompactView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/crafters/CrafterGoWindowItemCompactView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CrafterGoWindowItemsCompactView::ReadFields(Engine::FieldReader& fields) {
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void CrafterGoWindowItemsCompactView::Init(std::shared_ptr<ICrafterGoWindowItemsCompactViewModel> viewModel,
                                           Brask::Reactive::IReactivePropertyObserver& observer) {
    // Stored before subscribing because Redraw needs it whenever a list arrives, also after Init
    // has returned. It is not owned, so it must outlive those redraws.
    _observer = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->ItemsViewModels(), this,
                       [this](const ICrafterGoWindowItemsCompactViewModel::Items& items) { Redraw(items); });
}

void CrafterGoWindowItemsCompactView::Redraw(const ICrafterGoWindowItemsCompactViewModel::Items& items) {
    // Item i always lands in view i, so a view may be bound to a different craft after each
    // rebuild.
    Draw(_items, items.size(), _itemPrototype, _itemsHolder.Get(),
         "[CrafterGoWindowItemsCompactView] The item prototype has no CrafterGoWindowItemCompactView",
         [&](CrafterGoWindowItemCompactView& view, size_t i) {
             if (_observer != nullptr) view.Init(items[i], *_observer);
         });
}

void CrafterGoWindowItemsCompactView::HandleVisibilityChanged(bool visible) {
    // Covers hidden surplus views too; references that no longer resolve are skipped.
    for (const auto& item : _items)
        if (CrafterGoWindowItemCompactView* view = item.Get()) view->HandleVisibilityChanged(visible);
}

}  // namespace Tundralis::UI
