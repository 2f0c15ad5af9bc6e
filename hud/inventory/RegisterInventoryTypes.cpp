#include "hud/inventory/RegisterInventoryTypes.h"

#include "hud/inventory/EquipmentWindow.h"
#include "hud/inventory/InventoryButtonView.h"
#include "hud/inventory/InventoryScreen.h"
#include "hud/inventory/InventoryWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::UI {

void RegisterInventoryTypes(Engine::TypeRegistry& types) {
    types.Register<InventoryWindow>("Tundralis.UI.InventoryWindow");
    types.Register<EquipmentWindow>("Tundralis.UI.EquipmentWindow");
    types.Register<InventoryButtonView>("Tundralis.UI.InventoryButtonView");
    RegisterInventoryScreen();
}

}  // namespace Tundralis::UI
