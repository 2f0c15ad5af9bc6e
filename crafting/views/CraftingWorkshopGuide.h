#pragma once

#include "crafting/WorkshopId.h"

namespace Tundralis {

namespace Gameplay {
class IGameplayCameraFocus;
}

class CraftModel;
class ICrafterWindows;

// Where a crafting cell's go-to button leads: the crafter NPC owning the
// workshop, by its kind. The camera turns to a converter or the thermo-suit
// station (the overlay kept); the traders, the big crafter, the weapon trader
// and the base-level-upgrades trader open their windows. A workshop no
// crafter owns, or an opener not given, leads nowhere.
class CraftingWorkshopGuide {
public:
    CraftingWorkshopGuide(CraftModel& crafts, Gameplay::IGameplayCameraFocus* camera, ICrafterWindows* windows)
        : _crafts(crafts), _camera(camera), _windows(windows) {}

    void ShowWorkshop(WorkshopId workshop) const;

private:
    CraftModel& _crafts;
    Gameplay::IGameplayCameraFocus* _camera;
    ICrafterWindows* _windows;
};

}  // namespace Tundralis
