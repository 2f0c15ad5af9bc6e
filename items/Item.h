/*
 * Splits an item into a shared description, reached through a settings reference, and per-object
 * counters with plain setters. The setters do not touch one another's fields, so whoever changes a
 * counter also decides whether the item becomes dirty; SetSeen alone updates two flags together.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/IItem.h"

namespace Tundralis {

// Only a reference is held, so this declaration is enough and the full type is needed just in
// Item.cpp.
class ItemSettings;

// The base of every item class: the shared settings record (never owned)
// and the counters the inventory keeps.
class Item : public virtual IItem {
public:
    Item(const ItemSettings& settings, std::int32_t amount, std::int64_t totalReceivedAmount, bool wasEverCollected,
         bool isNew);

    ItemId Id() const override;
    ItemCategory Category() const override;
    const std::string& Icon() const override;
    const std::string& NamePlural() const override;
    const std::string& NameSingular() const override;
    bool FliesToInventory() const override;

    std::int32_t Amount() const override { return _amount; }
    // Stores the value as given, with no range check, and leaves the received total alone.
    void SetAmount(std::int32_t amount) { _amount = amount; }
    std::int64_t TotalReceivedAmount() const override { return _totalReceivedAmount; }
    void SetTotalReceivedAmount(std::int64_t total) { _totalReceivedAmount = total; }
    bool WasEverCollected() const override { return _wasEverCollected; }
    void SetWasEverCollected(bool value) { _wasEverCollected = value; }
    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool value) { _isDirty = value; }
    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool value) { _isNew = value; }
    void SetSeen() override;

    const ItemSettings& Settings() const { return _itemSettings; }

private:
    // A reference member cannot be reseated, so items are not assignable and the record must
    // outlive them.
    const ItemSettings& _itemSettings;
    std::int32_t _amount;
    std::int64_t _totalReceivedAmount;
    bool _wasEverCollected;
    bool _isDirty = false;
    bool _isNew;
};

}  // namespace Tundralis
