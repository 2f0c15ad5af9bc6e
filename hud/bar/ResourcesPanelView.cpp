/*
 * Draws a panel of item slots in three groups: a static strip, a strip of recent items and a full
 * list. Init draws the first two of its fixed sets, static and listed, once per binding, while
 * recent items are redrawn whenever their reactive list changes. Draw reuses slots and fills a map
 * from item id to slot, which GetDestination searches to tell flying icons where to land.
 * Extending the panel swaps the recent strip for the list, and scroll limits are recalculated in
 * Update while the list is active.
 */
#include "hud/bar/ResourcesPanelView.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Tundralis::UI {

void ResourcesPanelView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_panelRoot", _panelRoot);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    _staticItemPrototype = fields.TemplateRef("_staticItemPrototype");
    fields.Reference("_itemsRoot", _itemsRoot);
    fields.Reference("_itemsScrollRect", _itemsScrollRect);
    fields.Reference("_itemHolder", _itemHolder);
    fields.Reference("_itemsViewportContentSizeFitter", _itemsViewportContentSizeFitter);
    fields.Reference("_itemsViewportLayoutElement", _itemsViewportLayoutElement);
    fields.Reference("_recentItemHolder", _recentItemHolder);
    fields.Reference("_arrowButton", _arrowButton);
    fields.Reference("_arrowTransform", _arrowTransform);
    fields.Reference("_staticItemsHolder", _staticItemsHolder);
}

void ResourcesPanelView::SetViews(const Views& views) {
    _panelRoot = views.panelRoot;
    _itemPrototype = views.itemPrototype;
    _staticItemPrototype = views.staticItemPrototype;
    _itemsRoot = views.itemsRoot;
    _itemsScrollRect = views.itemsScrollRect;
    _itemHolder = views.itemHolder;
    _itemsViewportContentSizeFitter = views.itemsViewportContentSizeFitter;
    _itemsViewportLayoutElement = views.itemsViewportLayoutElement;
    _recentItemHolder = views.recentItemHolder;
    _arrowButton = views.arrowButton;
    _arrowTransform = views.arrowTransform;
    _staticItemsHolder = views.staticItemsHolder;
}

void ResourcesPanelView::Init(std::shared_ptr<IResourcesPanelViewModel> viewModel,
                              Brask::Reactive::IReactivePropertyObserver& observer) {
    // Draw returns early without an observer, so this is set before any drawing.
    _reactivePropertyObserver = &observer;
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->CanShowStatic(), this, [this](bool show) {
        if (Engine::RectTransform* holder = _staticItemsHolder.Get()) holder->GetGameObject()->SetActive(show);
    });
    // Draw only adds to the maps. Clearing them first keeps ids of an earlier model from resolving
    // to slots that now show something else.
    _itemViewsByResourceType.clear();
    _staticViewsByResourceType.clear();
    Draw(_viewModel->StaticItemViewModels(), _staticItemPrototype, _staticItemsHolder.Get(), _instantiatedStaticItems,
         _staticViewsByResourceType);
    Draw(_viewModel->ItemsViewModels(), _itemPrototype, _itemHolder.Get(), _instantiatedItems, _itemViewsByResourceType);
    observer.Subscribe(_viewModel->RecentItems(), this,
                       [this](const Brask::Reactive::IReactiveListProperty<ResourcesPanelItem>& list) {
                           // Draw takes a plain vector, so the reactive list is copied; the copies
                           // are shared pointers to the same items.
                           std::vector<ResourcesPanelItem> items;
                           items.reserve(size_t(list.Count()));
                           for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
                           // Slots are reused for new recent items, so old ids must be dropped
                           // before the redraw.
                           _recentItemViewsByResourceType.clear();
                           Draw(items, _itemPrototype, _recentItemHolder.Get(), _instantiatedRecentItems,
                                _recentItemViewsByResourceType);
                       });
    observer.Subscribe(_viewModel->IsExtendArrowVisible(), this, [this](bool visible) {
        if (Brask::UICore::UIButton* arrow = _arrowButton.Get()) arrow->GetGameObject()->SetActive(visible);
    });
    observer.Subscribe(_viewModel->IsExtended(), this, [this](bool extended) { ToggleExtension(extended); });
    observer.Subscribe(_viewModel->NeedRefreshItemsScrollRect(), this, [this](bool refresh) {
        if (refresh) StartScrollRecalculation();
    });
}

// Grows views to the number of items, binds each item to the slot at the same index and hides the
// surplus. With three slots and two items, the third slot is deactivated but kept for a later,
// longer list. The map is not cleared here; that is left to the caller.
void ResourcesPanelView::Draw(const std::vector<ResourcesPanelItem>& items, const Engine::Template* prototype,
                              Engine::RectTransform* holder, std::vector<Engine::Ref<ResourcesPanelItemView>>& views,
                              ViewMap& map) {
    if (_reactivePropertyObserver == nullptr) return;
    while (views.size() < items.size()) {
        // Without a template or holder no slot can be made, but the slots that already exist are
        // still bound below.
        if (prototype == nullptr || holder == nullptr) break;
        Engine::GameObject* made = _spareItems.Take(*prototype, holder->GetTransform());
        auto* view = made != nullptr ? made->GetComponent<ResourcesPanelItemView>() : nullptr;
        if (view == nullptr) {
            Engine::Log::Error("ResourcesPanelView: the item template has no ResourcesPanelItemView");
            // The object lacks the needed component and belongs to no list, so it is destroyed
            // here. Leaving the loop avoids repeating the same failure for each remaining item.
            if (made != nullptr) Engine::Destroy(made);
            break;
        }
        // First child: the holder shows the list from its last item.
        made->GetTransform().SetAsFirstSibling();
        views.emplace_back(view);
    }
    for (size_t i = 0; i < views.size(); ++i) {
        ResourcesPanelItemView* view = views[i].Get();
        if (view == nullptr) continue;
        if (i >= items.size()) {
            view->GetGameObject()->SetActive(false);
            continue;
        }
        // Passing false leaves taps to currency slots only. Binding comes before activation, so a
        // slot returning from hiding already has its new item.
        view->Init(items[i], *_reactivePropertyObserver, false);
        view->GetGameObject()->SetActive(true);
        // If an id occurs twice, the first slot keeps the entry.
        map.try_emplace(items[i]->GetItemId(), view);
    }
}

// Makes at most one spare slot per call, so a caller can spread the work by calling until it
// returns false. Draw later takes its slots from the same pool. With a count of 8, the call that
// finds 8 already made returns false.
bool ResourcesPanelView::PrewarmItemView(int count) {
    if (_itemPrototype == nullptr || _spareItems.MadeCount() >= count) return false;
    _spareItems.Make(*_itemPrototype, GetTransform());
    return true;
}

void ResourcesPanelView::ToggleExtension(bool extended) {
    // The arrow turns half a circle about the z axis when the panel is extended and returns to
    // zero when collapsed.
    if (Engine::Transform* arrow = _arrowTransform.Get())
        arrow->SetLocalRotation(glm::angleAxis(glm::radians(extended ? 180.0f : 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    if (Engine::RectTransform* recent = _recentItemHolder.Get()) recent->GetGameObject()->SetActive(!extended);
    // The list is activated before the recalculation below, which checks whether it is active in
    // order to choose between now and the next Update.
    if (Engine::GameObject* list = _itemsRoot.Get()) list->SetActive(extended);
    if (extended) StartScrollRecalculation();
}

// With the list active, the work waits for Update, and several requests before then collapse into
// one. With it inactive, the work is done at once.
void ResourcesPanelView::StartScrollRecalculation() {
    Engine::GameObject* list = _itemsRoot.Get();
    if (list != nullptr && list->IsActiveInHierarchy()) {
        _scrollRecalculationPending = true;
        return;
    }
    RecalculateScroll();
}

void ResourcesPanelView::Update() {
    if (!_scrollRecalculationPending) return;
    // Cleared first, so a request made during the recalculation is kept for the next Update.
    _scrollRecalculationPending = false;
    RecalculateScroll();
}

// Below MinItemsCountToEnableScroll the viewport grows with its content and scrolling is off. From
// that count on, scrolling is on and the viewport is held to a fixed height.
void ResourcesPanelView::RecalculateScroll() {
    if (_viewModel == nullptr) return;
    const int count = _viewModel->VisibleItemsCount()->Value();
    const bool scrolls = count >= MinItemsCountToEnableScroll;
    if (Engine::LayoutElement* layout = _itemsViewportLayoutElement.Get()) {
        layout->SetEnabled(scrolls);
        const Engine::RectTransform* strip = _staticItemsHolder.Get();
        // The list gets what the static strip leaves of MaxPanelHeight; without a strip it gets
        // the full height.
        layout->SetMinHeight(MaxPanelHeight - (strip != nullptr ? strip->GetRect().height : 0.0f));
    }
    // MinSize makes the fitter use the minimum height set above, while PreferredSize follows the
    // content.
    if (Engine::ContentSizeFitter* fitter = _itemsViewportContentSizeFitter.Get())
        fitter->SetVerticalFit(scrolls ? Engine::ContentSizeFitter::FitMode::MinSize
                                       : Engine::ContentSizeFitter::FitMode::PreferredSize);
    if (Engine::ScrollRect* scroll = _itemsScrollRect.Get()) scroll->SetEnabled(scrolls);
    // Runs last so that the rebuild sees the height, fit and scroll settings made above.
    if (Engine::RectTransform* root = _panelRoot.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

// Null tells the caller that the list has no slot for this id. RecentView and StaticView answer
// the same way for their groups.
ResourcesPanelItemView* ResourcesPanelView::ListView(ItemId id) const {
    auto found = _itemViewsByResourceType.find(id);
    return found != _itemViewsByResourceType.end() ? found->second.Get() : nullptr;
}

ResourcesPanelItemView* ResourcesPanelView::RecentView(ItemId id) const {
    auto found = _recentItemViewsByResourceType.find(id);
    return found != _recentItemViewsByResourceType.end() ? found->second.Get() : nullptr;
}

ResourcesPanelItemView* ResourcesPanelView::StaticView(ItemId id) const {
    auto found = _staticViewsByResourceType.find(id);
    return found != _staticViewsByResourceType.end() ? found->second.Get() : nullptr;
}

void ResourcesPanelView::ScrollTo(const ResourcesPanelItemView& view) {
    Engine::ScrollRect* scroll = _itemsScrollRect.Get();
    // A disabled scroll rect means the items fit without scrolling, so there is nothing to move.
    if (scroll == nullptr || !scroll->IsEnabled() || !scroll->GetGameObject()->IsActiveInHierarchy()) return;
    // The holder lists the last item first: the item's share of the way down.
    int shown = 0;
    int index = -1;
    for (const auto& made : _instantiatedItems) {
        const ResourcesPanelItemView* item = made.Get();
        // Surplus slots that Draw has deactivated take no place in the list and must not shift the
        // index.
        if (item == nullptr || !item->GetGameObject()->IsActiveSelf()) continue;
        if (item == &view) index = shown;
        ++shown;
    }
    // The slot may not belong to the list, and a single slot would make the divisor below zero.
    if (index < 0 || shown < 2) return;
    // Of five active slots, the second one made has index 1 and gets 1 / 4 = 0.25; the first gets
    // 0 and the last 1.
    scroll->SetVerticalNormalizedPosition(float(index) / float(shown - 1));
}

Engine::RectTransform* ResourcesPanelView::GetDestination(ItemId id) {
    if (!GetGameObject()->IsActiveInHierarchy() || _viewModel == nullptr) return nullptr;
    const bool extended = _viewModel->IsExtended()->Value();
    if (!extended)
        if (ResourcesPanelItemView* recent = RecentView(id)) return recent->IconRect();
    ResourcesPanelItemView* listed = ListView(id);
    if (extended && listed != nullptr) {
        // Brings the slot into view before its rect is handed out as a target.
        ScrollTo(*listed);
        return listed->IconRect();
    }
    if (ResourcesPanelItemView* strip = StaticView(id)) return strip->IconRect();
    // The fallback below uses the recent strip, which is hidden while extended, and serves only
    // items that the list knows.
    if (extended || listed == nullptr) return nullptr;
    // Collapsed, not in the strip yet: the newest recent slot, else the strip itself.
    for (auto it = _instantiatedRecentItems.rbegin(); it != _instantiatedRecentItems.rend(); ++it) {
        ResourcesPanelItemView* view = it->Get();
        // Skips surplus slots left inactive by a shorter list.
        if (view != nullptr && view->GetGameObject()->IsActiveSelf()) return view->IconRect();
    }
    return _recentItemHolder.Get();
}

void ResourcesPanelView::OnJoystickInput() {
    if (_viewModel != nullptr) _viewModel->HandleJoystickInput();
}

void ResourcesPanelView::OnArrowClicked() {
    if (_viewModel != nullptr) _viewModel->HandleArrowButtonClick();
}

void ResourcesPanelView::OnEnable() {
    // Paired with OnDisable, which removes the same object and method pair, so a panel enabled
    // again does not answer one click twice.
    if (Brask::UICore::UIButton* arrow = _arrowButton.Get())
        arrow->onClick().AddListener({this, &ResourcesPanelView::OnArrowClicked});
}

void ResourcesPanelView::OnDisable() {
    if (Brask::UICore::UIButton* arrow = _arrowButton.Get())
        arrow->onClick().RemoveListener({this, &ResourcesPanelView::OnArrowClicked});
}

}  // namespace Tundralis::UI
