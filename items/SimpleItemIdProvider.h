#pragma once

#include "items/IItemIdProvider.h"

namespace Tundralis {

// Names the one item given at construction.
class SimpleItemIdProvider final : public IItemIdProvider {
public:
    explicit SimpleItemIdProvider(ItemId id) : _id(id) {}
    ItemId Id() const override { return _id; }

private:
    ItemId _id;
};

}  // namespace Tundralis
