/*
 * Keeps a snapshot of one bonus item. Both settings pointers are used only in the constructor and
 * not stored, so they need not outlive the object. The sprite getters return references to its own
 * strings, which are valid only while it lives.
 */
#pragma once

#include <string>

#include "items/ItemId.h"
#include "upgrades/windows/ICraftBonusItemViewModel.h"

namespace Tundralis {
class ItemBackgroundSettings;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// Read once: the item's icon, its default background and the amount.
class CraftBonusItemViewModel final : public ICraftBonusItemViewModel {
public:
    CraftBonusItemViewModel(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds, ItemId item, int count);

    const std::string& BonusItemSprite() const override { return _bonusItemSprite; }
    const std::string& BgSprite() const override { return _bgSprite; }
    int ItemCount() const override { return _itemCount; }
    ItemId Item() const { return _item; }

private:
    ItemId _item;
    std::string _bonusItemSprite;
    std::string _bgSprite;
    int _itemCount;
};

}  // namespace Tundralis::UI
