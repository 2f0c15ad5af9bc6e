#pragma once

#include <functional>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/views/IInventoryItemViewModel.h"
#include "items/views/AliveToken.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/Event.h"

namespace Tundralis {

class IItem;
class InventoryModel;

// The cell of one owned item: it follows the item's amount in the inventory
// and, when asked, its new-item mark.
class InventoryItemViewModel : public virtual IInventoryItemViewModel {
public:
    using ClickHandler = std::function<void(IItem&)>;

    InventoryItemViewModel(IItem& item, InventoryModel& inventoryModel, const ItemViewSettings& settings,
                           bool initAmount, ClickHandler onClick, bool showIsNew);
    ~InventoryItemViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>* IsNew() override { return &_isNew; }
    Brask::Reactive::IReactiveProperty<std::string>* Background() override { return &_backgroundSprite; }
    Brask::Reactive::IReactiveProperty<Engine::Color>* TextBackgroundColor() override { return &_textBackgroundColor; }
    Brask::Reactive::IReactiveProperty<std::string>* Amount() override { return &_amount; }
    Brask::Reactive::IReactiveProperty<std::string>* Icon() override { return &_icon; }
    // The owner's handler first, then the badge is read again from the item.
    void HandleClick() override;
    ItemId PreviewItemId() const override { return _itemId; }
    int ItemCount() const override { return _itemCount; }
    void Dispose() override;

    IItem& Item() const { return *_item; }

protected:
    virtual void OnResourceChanged(ItemId id, int delta, const std::string& source);
    void UpdateAmount();
    // The new mark as a fresh cell would show it.
    void RefreshIsNew();

    InventoryModel* InventoryModelRef() const { return _inventoryModel; }
    AliveToken _alive;

private:
    InventoryModel* _inventoryModel;
    IItem* _item;
    Brask::Reactive::ReactiveProperty<std::string> _amount;
    Brask::Reactive::ReactiveProperty<std::string> _backgroundSprite;
    Brask::Reactive::ReactiveProperty<Engine::Color> _textBackgroundColor;
    Brask::Reactive::ReactiveProperty<std::string> _icon;
    Brask::Reactive::ReactiveProperty<bool> _isNew;
    ClickHandler _callback;
    bool _showIsNew;
    ItemId _itemId;
    int _itemCount = 0;
    Engine::Subscription _itemChanged;
};

}  // namespace Tundralis
