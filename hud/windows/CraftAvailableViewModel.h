#pragma once

#include <memory>
#include <string>

#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/ICraftAvailableViewModel.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {
class CraftModel;
class HapticModel;
class IItemSource;
class IItemsPanelFlights;
class InventoryModel;
class ItemBackgroundSettings;
class ItemCraftSettings;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The offer of an ordinary workshop: how many of the product the inventory
// allows (the requirement that runs out first), a default amount of
// min(max, max / 2 + 1) on the slider, the two cells for the chosen amount,
// and the over-limit note when the scene's limit is below what was crafted
// plus the chosen amount (it does not block the craft). Every change of a
// required item recomputes the maximum; a stopped craft flies its product
// and its returned items from the cells.
class CraftAvailableViewModel final : public ICraftAvailableViewModel {
public:
    static constexpr const char* SingleRequirementError = "Only single resource requirement is supported for crafting UI.";
    static constexpr int MaxFlyingIcons = 10;

    struct Inputs {
        CraftModel* crafts = nullptr;
        InventoryModel* inventory = nullptr;
        const ItemsSettings* items = nullptr;
        const ItemBackgroundSettings* backgrounds = nullptr;
        HapticModel* haptics = nullptr;
        IItemsPanelFlights* flights = nullptr;
        IItemSource* itemSource = nullptr;
        WorkshopId workshop = WorkshopId::None;
        ItemId product = ItemId::Undefined;
        // The scene workshop's name.
        std::string title;
        // The scene's crafting limit of the product (0 when none is configured).
        int craftLimit = 0;
    };

    // Needs the craft model, the inventory and the product's recipe.
    CraftAvailableViewModel(Inputs inputs, const ItemCraftSettings& recipe);
    ~CraftAvailableViewModel() override { Dispose(); }

    const std::string& ViewTitle() const override { return _in.title; }
    const std::string& TooMuchItemsText() const override { return _tooMuchItemsText; }
    const std::string& ItemsAreNotNeededText() const override { return _itemsAreNotNeededText; }
    Property<std::shared_ptr<ICraftItemViewModel>>* RequiredItemViewModel() override { return &_requiredItemViewModel; }
    Property<std::shared_ptr<ICraftItemViewModel>>* ResultingItemViewModel() override { return &_resultingItemViewModel; }
    Property<bool>* DoesHaveEnoughResources() override { return &_doesHaveEnoughResources; }
    Property<bool>* IsSliderVisible() override { return &_isSliderVisible; }
    Property<bool>* IsTooMuchItemsObjectVisible() override { return &_isTooMuchItemsObjectVisible; }
    Property<bool>* IsItemsAreNotNeededObjectVisible() override { return &_isItemsAreNotNeededObjectVisible; }
    Property<int>* MaxSliderValue() override { return &_maxSliderValue; }
    Property<int>* MinSliderValue() override { return &_minSliderValue; }
    Property<int>* SliderValue() override { return &_sliderValue; }
    int SelectedItemCount() const { return _sliderValue.Value(); }
    void HandleSliderValueChanged(float value) override;
    void RegisterItemPosition(Engine::Transform* requiredItem, Engine::Transform* resultingItem) override;
    void Dispose() override;

    static int DefaultAmount(int maximum);
    // The smallest owned / needed over the recipe's requirements (logged unless there is exactly one).
    static int MaxCraftable(const InventoryModel& inventory, const ItemCraftSettings& recipe);

private:
    int MaxCraftable() const;
    void SetSliderValue(int maximum);
    void UpdateAvailability(int maximum);
    void OnCraftStopped(WorkshopId workshop, const Engine::OrderedMap<ItemId, int>& returned, ItemId crafted, int amount);

    Inputs _in;
    const ItemCraftSettings& _craftSettings;
    std::string _tooMuchItemsText;
    std::string _itemsAreNotNeededText;
    bool _ignoreSliderValueChanged = false;
    bool _isDisposed = false;
    Engine::Ref<Engine::Transform> _requiredItemPosition;
    Engine::Ref<Engine::Transform> _resultingItemPosition;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICraftItemViewModel>> _requiredItemViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICraftItemViewModel>> _resultingItemViewModel;
    Brask::Reactive::ReactiveProperty<bool> _doesHaveEnoughResources;
    Brask::Reactive::ReactiveProperty<bool> _isSliderVisible;
    Brask::Reactive::ReactiveProperty<bool> _isTooMuchItemsObjectVisible;
    Brask::Reactive::ReactiveProperty<bool> _isItemsAreNotNeededObjectVisible;
    Brask::Reactive::ReactiveProperty<int> _maxSliderValue;
    Brask::Reactive::ReactiveProperty<int> _minSliderValue;
    Brask::Reactive::ReactiveProperty<int> _sliderValue;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _itemChanged;
    Engine::Subscription _craftStopped;
};

}  // namespace Tundralis::UI
