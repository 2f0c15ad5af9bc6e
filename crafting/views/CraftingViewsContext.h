#pragma once

#include <functional>

#include "crafting/WorkshopId.h"

namespace Brask {
class RemoteGameConfig;
}

namespace Tundralis {

namespace UI {
class IToastPresenter;
}
namespace Gameplay::Expeditions {
class IExpeditionActivity;
}

class CraftModel;
class IScavengeActivity;
class ISkipTimeWindows;
class ItemsSettings;
class TimeModel;

// What the HUD's crafting strip and tool views are built with. Only the craft
// model is needed; without the others no skip window opens, no toast shows
// and the player counts as being at the base.
struct CraftingViewsContext {
    CraftModel* crafts = nullptr;
    const ItemsSettings* items = nullptr;
    TimeModel* time = nullptr;
    ISkipTimeWindows* skipWindows = nullptr;
    UI::IToastPresenter* toast = nullptr;
    Gameplay::Expeditions::IExpeditionActivity* expeditions = nullptr;
    IScavengeActivity* scavenges = nullptr;
    // The live remote configuration unless a test gives its own.
    const Brask::RemoteGameConfig* remote = nullptr;
    // Leads to the workshop's crafter (camera focus or its window); nothing without one.
    std::function<void(WorkshopId)> showWorkshop;
};

}  // namespace Tundralis
