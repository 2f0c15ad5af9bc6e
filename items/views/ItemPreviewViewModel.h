#pragma once

#include <string>

#include "items/ItemId.h"
#include "items/views/IInventoryItemViewModel.h"

namespace Tundralis {

class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;

// A static preview of an item and a count: the item's icon and background
// (or the given ones), the count as its amount text. Not new, not clickable.
class ItemPreviewViewModel final : public IInventoryItemViewModel {
public:
    ItemPreviewViewModel(ItemId itemId, int count, const SettingsModel* settings, std::string overrideIcon = {},
                         std::string overrideBackground = {});
    ItemPreviewViewModel(ItemId itemId, int count, const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                         std::string overrideIcon = {}, std::string overrideBackground = {});

    bool IsNew() const override { return false; }
    const std::string& Background() const override { return _background; }
    Engine::Color TextBackgroundColor() const override { return Engine::Color::White(); }
    const std::string& Amount() const override { return _amount; }
    const std::string& Icon() const override { return _icon; }
    void HandleClick() override {}
    ItemId PreviewItemId() const override { return _itemId; }
    int ItemCount() const override { return _count; }

private:
    ItemId _itemId;
    int _count;
    std::string _icon;
    std::string _background;
    std::string _amount;
};

}  // namespace Tundralis
