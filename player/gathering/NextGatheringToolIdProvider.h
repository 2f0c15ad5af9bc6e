#pragma once

#include "items/IItemIdProvider.h"

namespace Tundralis::Gameplay {

// The next level of one tool kind, which the workbench offers to craft.
class NextGatheringToolIdProvider final : public IItemIdProvider {
public:
    ItemId Id() const override { return _id; }
    void SetId(ItemId id) { _id = id; }

private:
    ItemId _id = ItemId::Undefined;
};

}  // namespace Tundralis::Gameplay
