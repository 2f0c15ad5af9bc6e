#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crafting/ICrafterWindows.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/ILootDeliveryBadges.h"
#include "hud/facade/IHuntressScavengeWindows.h"
#include "hud/facade/ShopItemOffers.h"
#include "hud/facade/UIFacadeScreen.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/ItemTypeAmountPair.h"
#include "spine/models/ModelBase.h"
#include "tasks/view_models/ITraderWindowsState.h"

namespace Tundralis {
class IModelsHolder;
class ISpecialOffersProcessor;
enum class ProgressableId : int;
}

namespace Tundralis::UI {

class IGetMoreItemsWindowViewModel;
class IResourcesFlightDestination;
class UIFacadeModel;

// What an opener is asked for: the screen's own arguments (the crafter, the
// shop category, the offer ...) as its subsystem defines them, and the show
// strategy's name where the caller picks one.
struct UIFacadeRequest {
    std::string strategy;
    std::any arguments;
};

// A subsystem's screen: it shows the window with its strategy and builds the
// view model from the holder when the window is created.
struct UIFacadeScreenOpener {
    std::function<void(IModelsHolder&, UIFacadeModel&, const UIFacadeRequest&)> show;
    // Whether the screen's window is on the stack (shown or not) or its show is queued.
    std::function<bool(IModelsHolder&)> isOnStackOrQueued;
};

// The get-more-items screen: the view model first, the window only for one that is not empty.
struct UIFacadeGetMoreItems {
    std::function<std::shared_ptr<IGetMoreItemsWindowViewModel>(const std::vector<ItemTypeAmountPair>&,
                                                                const std::string& placement, IModelsHolder&)>
        makeViewModel;
    std::function<void(std::shared_ptr<IGetMoreItemsWindowViewModel>, IModelsHolder&)> show;
};

// The openers of the feature screens in one place, so a button or a view model
// opens a screen with one call. The screens come from their subsystems
// (RegisterScreen); a missing one is a warning naming it. It also opens the
// shared world windows others reach through narrow headers, and answers what
// the shop gives of single items for adverts and gems.
class UIFacadeModel final : public ModelBase,
                            public ICrafterWindows,
                            public ITraderWindowsState,
                            public SharedWorldWindows,
                            public ISkipTimeWindows,
                            public IHuntressScavengeWindows,
                            public ILootDeliveryBadges,
                            public ShopItemOffers {
public:
    static void RegisterScreen(UIFacadeScreen screen, UIFacadeScreenOpener opener);
    // How a screen's window is taken down; a screen without one is never hidden through the facade.
    static void RegisterScreenHide(UIFacadeScreen screen, std::function<void(IModelsHolder&)> hide);
    static void RegisterGetMoreItems(UIFacadeGetMoreItems opener);
    // How an open shop is rebuilt with a new main category (RedrawShopWindow).
    static void RegisterShopRedraw(std::function<void(IModelsHolder&, const UIFacadeRequest&)> redraw);
    // Whether a get-more window is on the stack or queued; without one it counts as closed.
    static void RegisterGetMoreItemsOpenCheck(std::function<bool(IModelsHolder&)> isOnStackOrQueued);
    static void UnregisterScreens();
    // The skip-time windows come from the upgrades library, made once per facade
    // over its holder at the first skip; none registered: a skip opens nothing.
    using SkipTimeWindowsFactory = std::function<std::unique_ptr<ISkipTimeWindows>(IModelsHolder&)>;
    static void RegisterSkipTimeWindows(SkipTimeWindowsFactory make);

    explicit UIFacadeModel(IModelsHolder& modelsHolder);
    ~UIFacadeModel() override;

    // Nothing while a shop window is on the stack or queued.
    void ShowShopWindow(UIFacadeRequest request);
    // Rebuilds an open shop with the request's main category and category;
    // nothing when no shop is open or the shop is not built.
    void RedrawShopWindow(const UIFacadeRequest& request);
    // Every other screen, at once with its strategy.
    void Show(UIFacadeScreen screen, UIFacadeRequest request = {});
    // Whether the screen's window is on the stack or queued; false for a screen not built yet.
    bool IsOnStackOrQueued(UIFacadeScreen screen) const;
    // Nothing when every required item is already held: that view model is disposed.
    void ShowGetMoreItemsWindow(const std::vector<ItemTypeAmountPair>& requiredItems, const std::string& placement);
    // The crafter screen, with the crafter as its argument (a virtual workshop's Show).
    void ShowCrafterWindow(ICrafterNPC& crafter) override { Show(UIFacadeScreen::Crafter, {"", std::any(&crafter)}); }
    void ShowTraderWindow(ICrafterNPC& crafter) override { Show(UIFacadeScreen::Trader, {"", std::any(&crafter)}); }
    void ShowBigCrafterWindow(ICrafterNPC& crafter) override { Show(UIFacadeScreen::BigCrafter, {"", std::any(&crafter)}); }
    void ShowWeaponTraderWindow(ICrafterNPC& crafter) override {
        Show(UIFacadeScreen::WeaponTrader, {"", std::any(&crafter)});
    }
    void ShowBaseLevelUpgradesTraderWindow(ICrafterNPC& crafter) override {
        Show(UIFacadeScreen::BaseLevelUpgradesTrader, {"", std::any(&crafter)});
    }
    // The NPC map, on top (the HUD's NPC map button).
    void ShowNpcMapWindow() { Show(UIFacadeScreen::NpcMap); }
    // The inventory hides every other window without transition; hiding it brings
    // back the window below with its show transition.
    void ShowInventoryWindow() { Show(UIFacadeScreen::Inventory); }
    void HideInventoryWindow() { Hide(UIFacadeScreen::Inventory); }
    void ShowIdleLootWindow() { Show(UIFacadeScreen::IdleLoot); }
    // The offer's pop-up on top, with its processor as the argument (the offer is the processor's).
    void ShowSpecialOfferWindow(ISpecialOffersProcessor& processor) {
        Show(UIFacadeScreen::SpecialOffer, {"OnTop", std::any(&processor)});
    }
    // The special equipment shop on top; bought equipment flies to the destination.
    void ShowSpecialEquipmentsWindow(IResourcesFlightDestination* flightDestination) {
        Show(UIFacadeScreen::SpecialEquipments, {"OnTop", std::any(flightDestination)});
    }
    void ShowCompanionAbilitiesWindow(ProgressableId progressable) {
        Show(UIFacadeScreen::CompanionAbilities, {"", std::any(progressable)});
    }
    // Nothing when the screen is not built or has no way to be hidden.
    void Hide(UIFacadeScreen screen);
    bool IsGetMoreItemsWindowOpen() const;
    // The trading screens on the stack, as their openers see them; a screen not built yet is never open.
    bool IsTraderWindowOpen() const override { return IsOnStackOrQueued(UIFacadeScreen::Trader); }
    bool IsBigCrafterWindowOpen() const override { return IsOnStackOrQueued(UIFacadeScreen::BigCrafter); }
    bool IsWeaponTraderWindowOpen() const override { return IsOnStackOrQueued(UIFacadeScreen::WeaponTrader); }
    bool IsBaseLevelUpgradesTraderWindowOpen() const override {
        return IsOnStackOrQueued(UIFacadeScreen::BaseLevelUpgradesTrader);
    }
    // The huntress scavenge screen, with her as its argument.
    void ShowHuntressScavengeWindow(IModelsHolder& models, Gameplay::HuntressNpc& huntress) override {
        (void)models;
        Show(UIFacadeScreen::HuntressScavenge, {"", std::any(&huntress)});
    }
    // The delivery badge over a source (LootDeliveryCompactWindow); nothing over an idle-loot go window.
    void ShowBadge(LootDeliveryGeneratorModel& model, ILootDeliverable& source) override;
    void HideBadge(ILootDeliverable& source) override;

    void ShowCraftSkip(WorkshopId workshop) override;
    void ShowIdleLootSkip(IdleLootGeneratorGroupId group) override;
    void ShowLootDeliverySkip(const SerializableGuid& deliverySourceId) override;
    // The skip-time windows (made at the first call); null when none is registered.
    ISkipTimeWindows* SkipWindows() { return SkipTimeWindows(); }

private:
    const UIFacadeScreenOpener* Opener(UIFacadeScreen screen) const;
    ISkipTimeWindows* SkipTimeWindows();

    std::unique_ptr<ISkipTimeWindows> _skipTimeWindows;

    IModelsHolder& _modelsHolder;
};

}  // namespace Tundralis::UI
