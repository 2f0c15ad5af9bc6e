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
    fields.Reference("_title", _title);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void HuntressIdleLootWindowItemView::Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
                                          Brask::Reactive::IReactivePropertyObserver& observer) {
    _observer = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    using Cells = Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>;
    observer.Subscribe(&_viewModel->ItemViewModels(), this, [this](const Cells& cells) {
        // Rare (a new event), so the row's list is made here.
        std::vector<std::shared_ptr<IIdleLootItemViewModel>> drawn;
        drawn.reserve(static_cast<size_t>(cells.Count()));
        for (int i = 0; i < cells.Count(); ++i) drawn.push_back(cells[i]);
        if (_observer != nullptr) _cells.Draw(drawn, _itemPrototype, _itemsHolder.Get(), *_observer);
    });
    observer.Subscribe(&_viewModel->TitleText(), this,
                       [this](const std::string& title) { ViewBindings::SetText(_title.Get(), title); });
}

}  // namespace Tundralis
