/*
 * Fills a bonus item cell in one pass: two sprites and the amount as bare digits, so 5 shows as
 * "5". Nothing is subscribed and the view model is not kept, so a new value shows only after
 * another Init.
 */
#include "upgrades/windows/CraftBonusItemView.h"

#include <string>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/ICraftBonusItemViewModel.h"

namespace Tundralis::UI {

void CraftBonusItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_bonusItemIcon", _bonusItemIcon);
    fields.Reference("_bgIcon", _bgIcon);
    fields.Reference("_itemCount", _itemCount);
}

void CraftBonusItemView::Init(const ICraftBonusItemViewModel& viewModel) {
    ViewBindings::SetSprite(_bonusItemIcon.Get(), viewModel.BonusItemSprite());
    ViewBindings::SetSprite(_bgIcon.Get(), viewModel.BgSprite());
    ViewBindings::SetText(_itemCount.Get(), std::to_string(viewModel.ItemCount()));
}

}  // namespace Tundralis::UI
