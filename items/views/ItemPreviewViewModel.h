#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "items/views/IInventoryItemViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Tundralis {

class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;

// A static preview of an item and a count (or of a generic item of a
// category): the item's icon and background, or the given ones, and the count
// in kilo form. Never new, holds nothing, a tap does nothing.
class ItemPreviewViewModel : public virtual IInventoryItemViewModel {
public:
    ItemPreviewViewModel(ItemId itemId, int count, const SettingsModel* settings, std::string overrideIcon = {},
                         std::string overrideBackground = {});
    ItemPreviewViewModel(ItemId itemId, int count, const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                         std::string overrideIcon = {}, std::string overrideBackground = {});
    // Another preview's item and count.
    ItemPreviewViewModel(const ItemPreviewViewModel& other, const ItemViewSettings& settings,
                         std::string overrideIcon = {}, std::string overrideBackground = {});
    // A generic item of the category; a negative count keeps its sign.
    ItemPreviewViewModel(ItemCategory category, int count, const ItemViewSettings& settings);

    Brask::Reactive::IReactiveProperty<bool>* IsNew() override { return &_isNew; }
    Brask::Reactive::IReactiveProperty<std::string>* Background() override { return &_background; }
    Brask::Reactive::IReactiveProperty<Engine::Color>* TextBackgroundColor() override { return &_textBackgroundColor; }
    Brask::Reactive::IReactiveProperty<std::string>* Amount() override { return &_amount; }
    Brask::Reactive::IReactiveProperty<std::string>* Icon() override { return &_icon; }
    void HandleClick() override {}
    ItemId PreviewItemId() const override { return _previewItemId; }
    int ItemCount() const override { return _itemCount; }

    // Stores the count and shows it in kilo form.
    void UpdateAmount(int newAmount);

protected:
    void SetBackground(std::string background) { _background.SetValue(std::move(background)); }

private:
    void Build(ItemId itemId, int count, const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
               std::string overrideIcon, std::string overrideBackground);

    Brask::Reactive::ReactiveProperty<bool> _isNew;
    Brask::Reactive::ReactiveProperty<std::string> _background;
    Brask::Reactive::ReactiveProperty<Engine::Color> _textBackgroundColor;
    Brask::Reactive::ReactiveProperty<std::string> _amount;
    Brask::Reactive::ReactiveProperty<std::string> _icon;
    ItemId _previewItemId = ItemId::Undefined;
    int _itemCount = 0;
};

}  // namespace Tundralis
