/*
 * Draws the skins tab as rows of sets, and each row as cells of skins. Both levels use the Draw
 * helper, which keeps the views in a list and matches them to the data by index. The rows are
 * drawn when SkinsView::Init runs; the cells of a row are drawn whenever its list property
 * notifies the row.
 */
#include "hud/inventory/SkinsView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Runtime.h"

namespace Tundralis::UI {

namespace {

// Reuses the views made so far, makes the missing ones, hides the surplus.
template <typename View, typename Init>
void Draw(size_t count, std::vector<Engine::Ref<View>>& views, const Engine::Template* prototype,
          Engine::GameObject* holder, Init&& init) {
    size_t i = 0;
    // A view that no longer exists is passed over but keeps its place, so the later indices still
    // match their data.
    for (; i < count && i < views.size(); ++i)
        if (View* view = views[i].Get()) {
            // Filled before it is activated, so a reused view does not appear with its former
            // content.
            init(*view, i);
            view->GetGameObject()->SetActive(true);
        }
    for (; i < count && prototype != nullptr && holder != nullptr; ++i) {
        Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*prototype, &holder->GetTransform());
        View* view = made != nullptr ? made->GetComponent<View>() : nullptr;
        // Stops instead of skipping: this loop starts at the end of the list, and a gap would put
        // later views at the wrong index.
        if (view == nullptr) break;
        views.emplace_back(view);
        init(*view, i);
        view->GetGameObject()->SetActive(true);
    }
    for (size_t k = count; k < views.size(); ++k)
        if (View* view = views[k].Get()) view->GetGameObject()->SetActive(false);
}

}  // namespace

void SkinsSetView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_title", _title);
    _skinPrototype = fields.TemplateRef("_skinPrototype");
    fields.Reference("_skinsHolder", _skinsHolder);
}

void SkinsSetView::Init(std::shared_ptr<ISkinsSetViewModel> viewModel,
                        Brask::Reactive::IReactivePropertyRootObserver& observer, Engine::ScrollRect* scrollRect) {
    // Both are stored before the subscription because RedrawSetSkins passes them on to the cells.
    _reactivePropertyObserver = &observer;
    _scrollRect = scrollRect;
    // Rows are reused, so this one may still listen to an earlier set; without this the old list
    // could go on redrawing it.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Checks the member, since the parameter has been moved from by now. A null view model leaves
    // the row without a subscription.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->SkinViewModels(), this,
                       [this](const Brask::Reactive::IReactiveListProperty<std::shared_ptr<IHidableEquipmentItemViewModel>>&) {
                           RedrawSetSkins();
                       });
    if (Engine::Text* title = _title.Get()) title->SetText(_viewModel->Name());
}

void SkinsSetView::RedrawSetSkins() {
    const auto& cells = *_viewModel->SkinViewModels();
    Draw(static_cast<size_t>(cells.Count()), _skins, _skinPrototype, _skinsHolder.Get(),
         [this, &cells](HidableEquipmentItemView& view, size_t i) {
             // The list counts in int and the views in size_t, hence the casts.
             view.Init(cells[static_cast<int>(i)], _reactivePropertyObserver, true, _scrollRect.Get());
         });
}

void SkinsView::ReadFields(Engine::FieldReader& fields) {
    InventoryListView::ReadFields(fields);
    _setPrototype = fields.TemplateRef("_setPrototype");
    fields.Reference("_setsHolder", _setsHolder);
}

void SkinsView::Init(std::shared_ptr<ISkinsViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer,
                     Engine::ScrollRect* scrollRect) {
    // The sets are not observed, because their list is built once with the view model; a different
    // list needs a new Init.
    _viewModel = std::move(viewModel);
    if (_viewModel == nullptr) return;
    const auto& sets = _viewModel->SetViewModels();
    // Capturing by reference works because Draw calls the lambda before it returns and does not
    // store it.
    Draw(sets.size(), _sets, _setPrototype, _setsHolder.Get(),
         [&](SkinsSetView& view, size_t i) { view.Init(sets[i], observer, scrollRect); });
}

}  // namespace Tundralis::UI
