#pragma once

#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The item cell the inventory and the shared item lists are built from.
class InventoryItemView : public InventoryItemViewComponent {
public:
    ENGINE_CLASS(InventoryItemView, InventoryItemViewComponent)
};

}  // namespace Tundralis
