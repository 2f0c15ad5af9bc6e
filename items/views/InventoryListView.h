#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis {

// The base of the contents the inventory's scroll area shows.
class InventoryListView : public Engine::Component {
public:
    ENGINE_CLASS(InventoryListView, Component)
};

}  // namespace Tundralis
