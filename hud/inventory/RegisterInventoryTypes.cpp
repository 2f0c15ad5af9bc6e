/*
 * Registers the inventory's window and view classes with the type registry under their full names,
 * then sets up the inventory screen. Each class must be registered here to be known to the
 * registry by its name.
 */
#include "hud/inventory/RegisterInventoryTypes.h"

#include "hud/inventory/CharacterView.h"
#include "hud/inventory/CombatStatReportPanel.h"
#include "hud/inventory/DogInventoryView.h"
#include "hud/inventory/EquipmentWindow.h"
#include "hud/inventory/InventoryButtonView.h"
#include "hud/inventory/InventoryScreen.h"
#include "hud/inventory/InventoryWindow.h"
#include "hud/inventory/SkinWindow.h"
#include "hud/inventory/SkinsView.h"
#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"
#include "hud/inventory/SnowbikePreviewView.h"
#include "hud/inventory/SnowbikePreviewWindow.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::UI {

void RegisterInventoryTypes(Engine::TypeRegistry& types) {
    // Each string is the namespace and class name joined by dots. The compiler doesn't check it
    // against the template argument, so renaming a class leaves the string as it was and both need
    // care.
    types.Register<InventoryWindow>("Tundralis.UI.InventoryWindow");
    types.Register<CombatStatReportPanel>("Tundralis.UI.CombatStatReportPanel");
    types.Register<EquipmentWindow>("Tundralis.UI.EquipmentWindow");
    types.Register<InventoryButtonView>("Tundralis.UI.InventoryButtonView");
    types.Register<SkinWindow>("Tundralis.UI.SkinWindow");
    types.Register<SkinsView>("Tundralis.UI.SkinsView");
    types.Register<SkinsSetView>("Tundralis.UI.SkinsSetView");
    types.Register<CharacterView>("Tundralis.UI.CharacterView");
    types.Register<DogInventoryView>("Tundralis.UI.DogInventoryView");
    types.Register<SnowbikeInventoryPreviewWindow>("Tundralis.UI.SnowbikeInventoryPreviewWindow");
    types.Register<SnowbikePreviewView>("Tundralis.UI.SnowbikePreviewView");
    types.Register<SnowbikePreviewWindow>("Tundralis.UI.SnowbikePreviewWindow");
    // Takes no registry, since the screen is registered with the facade and not as a type.
    RegisterInventoryScreen();
}

}  // namespace Tundralis::UI
