/*
 * Draws the snowbike skins tab: the list gives each row view model to a row component, which shows
 * the name and puts the skin's cell into its cell view. Rows are matched by index, so a repeated
 * Init refills the existing ones before it instantiates more. Each row keeps the observer as a raw
 * pointer and uses it whenever a cell arrives, so the observer must outlive the subscription.
 */
#include "items/views/SnowbikeSkinsView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Tundralis {

void SnowbikeSkinSetView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_skinView", _skinView);
}

void SnowbikeSkinSetView::Init(std::shared_ptr<ISnowbikeSkinsSetViewModel> viewModel,
                               Brask::Reactive::IReactivePropertyRootObserver& observer, Engine::ScrollRect* scrollRect) {
    _reactivePropertyObserver = &observer;
    _scrollRect = scrollRect;
    // Rows are reused for other skins, so the old subscription has to go first or the previous
    // skin's cell could still arrive here.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Tests the member, which the registration has just filled; the argument has been moved from.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->SkinViewModel(), this,
                       [this](const std::shared_ptr<IEquipmentItemViewModel>& cell) {
                           EquipmentItemView* view = _skinView.Get();
                           // The property holds null when the row's view model found no owned
                           // piece; the cell view is then left as it was.
                           if (view == nullptr || cell == nullptr) return;
                           view->Init(cell, _reactivePropertyObserver, true, _scrollRect.Get());
                           view->GetGameObject()->SetActive(true);
                       });
    if (Engine::Text* title = _title.Get()) title->SetText(_viewModel->Name());
}

void SnowbikeSkinsView::ReadFields(Engine::FieldReader& fields) {
    InventoryListView::ReadFields(fields);
    _setPrototype = fields.TemplateRef("_setPrototype");
    fields.Reference("_setsHolder", _setsHolder);
}

void SnowbikeSkinsView::Init(std::shared_ptr<ISnowbikeSkinsViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyRootObserver& observer, Engine::ScrollRect* scrollRect) {
    _viewModel = std::move(viewModel);
    if (_viewModel == nullptr) return;
    const auto& rows = _viewModel->SetViewModels();
    // The index runs on through both loops: with five skins and three rows, the first loop fills 0
    // to 2 and the second makes 3 and 4.
    size_t i = 0;
    for (; i < rows.size() && i < _snowbikeSkinsViews.size(); ++i)
        if (SnowbikeSkinSetView* row = _snowbikeSkinsViews[i].Get()) {
            row->Init(rows[i], observer, scrollRect);
            row->GetGameObject()->SetActive(true);
        }
    Engine::GameObject* holder = _setsHolder.Get();
    for (; i < rows.size() && _setPrototype != nullptr && holder != nullptr; ++i) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*_setPrototype, &holder->GetTransform());
        auto* row = made != nullptr ? made->GetComponent<SnowbikeSkinSetView>() : nullptr;
        if (row == nullptr) break;
        _snowbikeSkinsViews.emplace_back(row);
        row->Init(rows[i], observer, scrollRect);
        row->GetGameObject()->SetActive(true);
    }
    // With two skins and three rows only row 2 is hidden; it stays in the vector for a later Init
    // to reuse.
    for (size_t k = rows.size(); k < _snowbikeSkinsViews.size(); ++k)
        if (SnowbikeSkinSetView* row = _snowbikeSkinsViews[k].Get()) row->GetGameObject()->SetActive(false);
}

}  // namespace Tundralis
