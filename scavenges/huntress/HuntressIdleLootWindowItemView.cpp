/*
 * Binds the huntress's loot entry to its view model through an observer. Init hands the view model
 * over and subscribes to its cells and title, and the handlers then redraw the cells or set the
 * text.
 */
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"

#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IIdleLootWindowItemViewModelBase.h"
#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void HuntressIdleLootWindowItemView::ReadFields(Engine::FieldReader& fields) {
    IdleLootWindowItemViewBase::ReadFields(fields);
    fields.Reference("_title", _title);
}

void HuntressIdleLootWindowItemView::Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
                                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // Stored before subscribing, because the cell handler reads it to draw.
    _observer = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The parameter has been moved from, so the code from here on uses the member; with no view
    // model there is nothing to subscribe to.
    if (_viewModel == nullptr) return;
    using Cells = Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>;
    observer.Subscribe(&_viewModel->ItemViewModels(), this, [this](const Cells& cells) {
        if (_observer != nullptr) DrawItems(cells, *_observer);
    });
    observer.Subscribe(&_viewModel->TitleText(), this,
                       [this](const std::string& title) { ViewBindings::SetText(_title.Get(), title); });
}

}  // namespace Tundralis
