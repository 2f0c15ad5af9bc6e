#pragma once

#include <functional>

namespace Tundralis {

namespace Gameplay {
class IInteractionEndedSource;
class IInteractionStartedSource;
}

class IItemsPanelFlights;
class ISkipTimeWindows;
class IStoreBuyer;
class IdleLootModel;
class ItemBackgroundSettings;
class ItemsSettings;
class TimeModel;

// What the idle-loot windows, cells and buttons are built with. Only the model
// is needed; without the others nothing flies, no skip window opens and no
// price shows.
struct IdleLootUiContext {
    IdleLootModel* idleLoot = nullptr;
    const ItemsSettings* items = nullptr;
    const ItemBackgroundSettings* backgrounds = nullptr;
    TimeModel* time = nullptr;
    IItemsPanelFlights* flights = nullptr;
    ISkipTimeWindows* skipWindows = nullptr;
    Gameplay::IInteractionStartedSource* interactionStarted = nullptr;
    Gameplay::IInteractionEndedSource* interactionEnded = nullptr;
    IStoreBuyer* store = nullptr;
    // Hides the idle-loot window (its back buttons).
    std::function<void()> hideIdleLootWindow;
    // Opens the idle-loot window (the HUD button).
    std::function<void()> showIdleLootWindow;
};

}  // namespace Tundralis
