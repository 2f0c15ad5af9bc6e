#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Tundralis {

class IItem;
class InventoryModel;

// One row of the snowbike skins tab: the skin's name without the word "Skin"
// and its cell, which shows the equipped mark and the new badge.
class ISnowbikeSkinsSetViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Name() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>>* SkinViewModel() = 0;
};

class SnowbikeSkinsSetViewModel final : public ISnowbikeSkinsSetViewModel {
public:
    using ClickHandler = std::function<void(IItem&)>;

    SnowbikeSkinsSetViewModel(ItemId skinId, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                              ClickHandler onItemClick);

    const std::string& Name() const override { return _name; }
    Brask::Reactive::IReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>>* SkinViewModel() override {
        return &_skinViewModel;
    }
    // The cell is the window's to dispose; the row holds nothing else.
    void Dispose() override {}

private:
    std::string _name;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IEquipmentItemViewModel>> _skinViewModel;
};

// The snowbike skins tab: one row per owned snowbike skin, in the manager's order.
class ISnowbikeSkinsViewModel {
public:
    virtual ~ISnowbikeSkinsViewModel() = default;
    virtual const std::vector<std::shared_ptr<ISnowbikeSkinsSetViewModel>>& SetViewModels() const = 0;
};

class SnowbikeSkinsViewModel final : public ISnowbikeSkinsViewModel {
public:
    SnowbikeSkinsViewModel(const ItemViewSettings& settings, InventoryModel& inventoryModel,
                           SnowbikeSkinsSetViewModel::ClickHandler handleItemClick);
    const std::vector<std::shared_ptr<ISnowbikeSkinsSetViewModel>>& SetViewModels() const override {
        return _setViewModels;
    }

private:
    std::vector<std::shared_ptr<ISnowbikeSkinsSetViewModel>> _setViewModels;
};

}  // namespace Tundralis
