/*
 * Holds what one item cell shows: fixed icon and background names, and an amount that observers
 * can watch. The constructor fills them and subscribes to the model; Dispose ends the updates.
 */
#pragma once

#include <string>

#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// An idle-loot group's cell: follows the model's shown amount of its item
// (always with its number, 0 included).
class IdleLootItemViewModel final : public IIdleLootItemViewModel {
public:
    // context.idleLoot must not be null, as it is dereferenced at once; items and backgrounds may
    // be null.
    IdleLootItemViewModel(Tundralis::ItemId item, IdleLootGeneratorGroupId group, const IdleLootUiContext& context);

    Tundralis::ItemId ItemId() const override { return _item; }
    const std::string& Icon() const override { return _icon; }
    const std::string& Background() const override { return _background; }
    Brask::Reactive::IReactiveProperty<int>& Amount() override { return _amount; }
    bool NoValueWhenAmountIsZero() const override { return false; }
    void Dispose() override;

private:
    void Refresh();

    Tundralis::ItemId _item;
    IdleLootGeneratorGroupId _group;
    // Held by reference, so the model has to outlive this object.
    IdleLootModel& _idleLoot;
    std::string _icon;
    std::string _background;
    Brask::Reactive::ReactiveProperty<int> _amount;
    // Declared after _amount, so the subscriptions are destroyed before the property their
    // handlers write to.
    Engine::Subscription _generated;
    Engine::Subscription _claimed;
    Engine::Subscription _skipped;
    Engine::Subscription _purchased;
};

}  // namespace Tundralis
