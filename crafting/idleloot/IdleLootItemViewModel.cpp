/*
 * Feeds one item cell from the idle-loot model. Model events serve only as a signal: the amount is
 * read again from the model each time, so the cell cannot drift from it.
 */
#include "crafting/idleloot/IdleLootItemViewModel.h"

#include "crafting/idleloot/IdleLootModel.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"

namespace Tundralis {

IdleLootItemViewModel::IdleLootItemViewModel(Tundralis::ItemId item, IdleLootGeneratorGroupId group,
                                             const IdleLootUiContext& context)
    : _item(item), _group(group), _idleLoot(*context.idleLoot) {
    // Without item settings the icon and background stay empty, but the amount is still followed.
    const ItemSettings* settings = context.items != nullptr ? context.items->Get(item, true) : nullptr;
    if (settings != nullptr) {
        _icon = settings->Icon();
        if (context.backgrounds != nullptr)
            _background = context.backgrounds->GetBackground(item, settings->Category(), EquipmentBackgroundType::Default);
    }
    // Read once before subscribing, since the events report only later changes.
    Refresh();
    _generated = Engine::Subscription(_idleLoot.ItemGenerated, [this](IdleLootGeneratorGroupId g, Tundralis::ItemId i, int) {
        if (g == _group && i == _item) Refresh();
    });
    _claimed = Engine::Subscription(_idleLoot.Claimed, [this](IdleLootGeneratorGroupId g) {
        if (g == _group) Refresh();
    });
    _skipped = Engine::Subscription(_idleLoot.TimeSkipped, [this](IdleLootGeneratorGroupId g) {
        if (g == _group) Refresh();
    });
    // This event names no group, so every cell refreshes after a successful purchase.
    _purchased = Engine::Subscription(_idleLoot.MultiplierPurchaseAttempted, [this](bool success) {
        if (success) Refresh();
    });
}

void IdleLootItemViewModel::Refresh() { _amount.SetValue(_idleLoot.GetAmountGenerated(_group, _item)); }

// The handlers capture this; assigning empty subscriptions releases them.
void IdleLootItemViewModel::Dispose() {
    _generated = Engine::Subscription();
    _claimed = Engine::Subscription();
    _skipped = Engine::Subscription();
    _purchased = Engine::Subscription();
}

}  // namespace Tundralis
