#pragma once

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class IItemsPanelFlights;
class IModelsHolder;
class ISkipTimeWindows;
class InventoryModel;
class ItemBackgroundSettings;
class ItemsSettings;
class LootDeliveryGeneratorModel;
class SettingsModel;
class TimeModel;

namespace UI {
class IToastPresenter;
class UIFacadeModel;
}  // namespace UI

// What the huntress scavenge window and its sections work with, found once in
// the gameplay holder. The loot-delivery model is needed; without the others
// nothing flies, no skip or get-more window opens and no toast shows.
struct HuntressScavengeWindowContext {
    IModelsHolder* models = nullptr;
    LootDeliveryGeneratorModel* deliveries = nullptr;
    TimeModel* time = nullptr;
    InventoryModel* inventory = nullptr;
    SettingsModel* settings = nullptr;
    const ItemsSettings* items = nullptr;
    const ItemBackgroundSettings* backgrounds = nullptr;
    IItemsPanelFlights* flights = nullptr;
    ISkipTimeWindows* skipWindows = nullptr;
    UI::UIFacadeModel* facade = nullptr;
    UI::IToastPresenter* toasts = nullptr;
    Brask::UICore::UIModel* ui = nullptr;

    static HuntressScavengeWindowContext Of(IModelsHolder& models);
};

}  // namespace Tundralis
