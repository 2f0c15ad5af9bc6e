#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::UI {

// Fills the world-window rows of the crafter NPCs: row 8, the compact window
// of traders, big crafters, weapon traders and base-level traders, and row
// 10, the full window of every other crafter but the thermo-suit station
// (each unless one shows on the crafter's owner; at scene start for the
// crafters the player stands at or with any craft record).
void RegisterCrafterRows();
// The crafter windows' view types, then the rows and the UI facade's crafter screen.
void RegisterCrafterWindowTypes(Engine::TypeRegistry& types);

}  // namespace Tundralis::UI
