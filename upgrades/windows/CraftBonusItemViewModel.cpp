/*
 * Looks up the item's icon and background once at construction and moves both strings out of the
 * temporary look, so later reads need no settings.
 */
#include "upgrades/windows/CraftBonusItemViewModel.h"

#include "hud/windows/ICraftItemViewModel.h"

namespace Tundralis::UI {

CraftBonusItemViewModel::CraftBonusItemViewModel(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds, ItemId item,
                                                 int count)
    : _item(item), _itemCount(count) {
    CraftItemLook look = CraftItemLook::Of(items, backgrounds, item);
    _bonusItemSprite = std::move(look.icon);
    _bgSprite = std::move(look.tierIcon);
}

}  // namespace Tundralis::UI
