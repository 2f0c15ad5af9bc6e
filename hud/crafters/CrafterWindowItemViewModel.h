/*
 * Declares the view model behind one workshop row: reactive properties for the view to watch and
 * handlers for it to call. The private update methods write the properties, and the event
 * subscriptions decide when those methods run. Dispose ends the subscriptions and may be called
 * more than once, since the destructor calls it too.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "hud/crafters/ICrafterWindowItemViewModel.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {
class ItemCraftSettings;
}

namespace Tundralis::UI {

// One workshop of a crafter: its recipe's one requirement against the
// inventory, an amount slider (default min(max, max / 2 + 1)) while enough is
// held, the running craft's progress (the recipe's duration times the count)
// and time left, the finished craft's panel and the claim. While a craft runs
// inventory changes leave the row alone.
class CrafterWindowItemViewModel final : public ICrafterWindowItemViewModel {
public:
    static constexpr const char* GetMorePlacement = "rew_GetRes_Craft_Popup";
    using CraftEnded = std::function<void(Engine::RectTransform*)>;

    // Needs the context's craft model and inventory; a workshop without a recipe logs and offers nothing.
    CrafterWindowItemViewModel(const CrafterWindowContext& context, WorkshopId workshop, CraftEnded craftEnded);
    ~CrafterWindowItemViewModel() override { Dispose(); }

    // These getters hand out addresses of members, so an observer must let go of them before this
    // object is destroyed.
    Property<std::shared_ptr<ICraftItemViewModel>>* RequiredItemViewModel() override { return &_requiredItemViewModel; }
    Property<std::shared_ptr<ICraftItemViewModel>>* ResultingItemViewModel() override { return &_resultingItemViewModel; }
    Property<std::shared_ptr<ICompleteViewModel>>* CompletedPanelViewModel() override { return &_completedPanelViewModel; }
    Property<int>* MaxSliderValue() override { return &_maxSliderValue; }
    Property<int>* MinSliderValue() override { return &_minSliderValue; }
    Property<int>* SliderValue() override { return &_sliderValue; }
    Property<float>* Progress() override { return &_progress; }
    Property<std::string>* TimeLeft() override { return &_timeLeft; }
    Property<CrafterWindowItemState>* CurrentState() override { return &_currentState; }

    void HandleSliderValueChanged(float value) override;
    void HandleCraftButtonClick() override;
    void HandleGetMoreButtonClick() override;
    void HandleSkipButtonClick() override;
    void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon) override;
    void Dispose() override;

    WorkshopId Workshop() const { return _workshopId; }

private:
    CrafterWindowItemState GetState() const;
    bool HasEverything() const;
    int MaxCraftable() const;
    void UpdateEverything(bool initialisation);
    // With resetAmount the slider returns to its default amount. With initialisation no echo is
    // expected, because no view is listening yet.
    void UpdateSlider(int maximum, bool resetAmount, bool initialisation);
    // The count is the slider's amount, or the record's count while a craft runs.
    void UpdateRequirements(int maximum, int selectedCount, bool inProgress);
    void UpdateProgress();
    void OnCraftEvent(WorkshopId workshop, ItemId item);
    void OnItemChanged(ItemId item);

    // The context is a copy, but the models it points to are borrowed and must outlive the row.
    CrafterWindowContext _c;
    WorkshopId _workshopId;
    // Borrowed from the recipes; null when the constructor stopped early, which also leaves the
    // product Undefined.
    const ItemCraftSettings* _craftSettings = nullptr;
    ItemId _product = ItemId::Undefined;
    CraftEnded _craftEnded;
    // Raised when the code changes the slider amount after construction and lowered by the next
    // slider notification.
    bool _ignoreSliderValueChanged = false;
    bool _disposed = false;
    // The start value lies outside the clamped range of seconds, so the first progress update
    // always writes the text.
    std::int64_t _shownSeconds = INT64_MIN;
    // Only its lifetime matters, never the bool's value: this is the sole owner, and the listeners
    // hold weak pointers to it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICraftItemViewModel>> _requiredItemViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICraftItemViewModel>> _resultingItemViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICompleteViewModel>> _completedPanelViewModel;
    Brask::Reactive::ReactiveProperty<int> _minSliderValue;
    Brask::Reactive::ReactiveProperty<int> _maxSliderValue;
    Brask::Reactive::ReactiveProperty<int> _sliderValue;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    // Keeps NotEnough when there is no recipe, since nothing updates the row then.
    Brask::Reactive::ReactiveProperty<CrafterWindowItemState> _currentState{CrafterWindowItemState::NotEnough};

    // Active only while a craft is in progress; in other states the tick returns without work.
    Engine::Subscription _frameTick;
    Engine::Subscription _itemChanged;
    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
};

}  // namespace Tundralis::UI
