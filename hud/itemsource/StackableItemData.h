#pragma once

#include <string>
#include <utility>

#include "items/ItemId.h"

namespace Tundralis::UI {

// An item, a count of it and its icon, fixed when made.
class StackableItemData {
public:
    StackableItemData(ItemId id, int amount, std::string sprite)
        : _id(id), _amount(amount), _sprite(std::move(sprite)) {}

    ItemId Id() const { return _id; }
    int Amount() const { return _amount; }
    const std::string& Sprite() const { return _sprite; }

private:
    ItemId _id;
    int _amount;
    std::string _sprite;
};

}  // namespace Tundralis::UI
