/*
 * Builds the callbacks that show the rewards of a claim. Each factory captures the UI model, the
 * flights and the item settings and returns a Presenter; when a claim calls it, the shared helper
 * builds a view model from the granted rewards and opens the rewards window on top. The factories
 * differ in whether a pass window must be up and in where the items fly. The captured pointers are
 * not owned, so what they point to must outlive the Presenter.
 */
#include "passes/ui/PassesRewardsWindows.h"

#include <memory>
#include <optional>
#include <utility>

#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/rewards/DestinationSelectionStrategy.h"
#include "hud/rewards/RewardsWindow.h"
#include "hud/rewards/RewardsWindowViewModel.h"
#include "passes/ui/BattlePassWindow.h"
#include "passes/ui/ScavengePassWindow.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

void PassesRewardsWindowsShow(Brask::UICore::UIModel* ui, FlyingResourcesFacadeModel* flights, const ItemsSettings* items,
                              const std::vector<const Reward*>& granted, DestinationSelectionStrategy strategy,
                              std::optional<RewardsWindowViewModel::CustomDestinations> destinations) {
    // What the bar does not take slides into the HUD's inventory.
    IGameplayWindow* hud = ui->GetWindow<IGameplayWindow>();
    // Without a HUD window there is no sliding destination, and the rewards window is still shown.
    IDynamicResourcesFlightDestination* sliding = hud != nullptr ? hud->DynamicResourceFlightDestination() : nullptr;
    auto viewModel = std::make_shared<RewardsWindowViewModel>(ui, items, RewardsWindowViewModel::Flights::Through(flights),
                                                              sliding, granted, strategy, std::move(destinations));
    // The callback holds its own shared pointer, so the view model stays alive until the window is
    // initialised, whenever that happens.
    ui->ShowWindow<RewardsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                  [viewModel](RewardsWindow* window) { window->Init(viewModel); });
}

}  // namespace

PassesRewardsWindows::Presenter PassesRewardsWindows::BattlePass(Brask::UICore::UIModel* ui,
                                                                 FlyingResourcesFacadeModel* flights,
                                                                 const ItemsSettings* items) {
    // An empty Presenter stands for no UI. Calling an empty std::function throws, so the holder
    // has to test it first.
    if (ui == nullptr) return {};
    return [ui, flights, items](const std::vector<const Reward*>& granted) {
        // Looked up on each claim, not when the Presenter is made, as the window may open or close
        // in between.
        if (ui->GetWindow<BattlePassWindow>() == nullptr) return;
        PassesRewardsWindowsShow(ui, flights, items, granted, DestinationSelectionStrategy::BackpackOnly, std::nullopt);
    };
}

PassesRewardsWindows::Presenter PassesRewardsWindows::ScavengePass(Brask::UICore::UIModel* ui,
                                                                   FlyingResourcesFacadeModel* flights,
                                                                   const ItemsSettings* items) {
    if (ui == nullptr) return {};
    return [ui, flights, items](const std::vector<const Reward*>& granted) {
        // Pooled: the window outlives the flight.
        ScavengePassWindow* window = ui->GetWindow<ScavengePassWindow>();
        if (window == nullptr) return;
        // The custom entry ties this one item to the window found above; the strategy covers the
        // other items.
        PassesRewardsWindowsShow(ui, flights, items, granted, DestinationSelectionStrategy::BackpackOnly,
                                 RewardsWindowViewModel::CustomDestinations{{ItemId::ScavengePassSnowmobileToken, window}});
    };
}

PassesRewardsWindows::Presenter PassesRewardsWindows::DailyMilestone(Brask::UICore::UIModel* ui,
                                                                     FlyingResourcesFacadeModel* flights,
                                                                     const ItemsSettings* items) {
    if (ui == nullptr) return {};
    return [ui, flights, items](const std::vector<const Reward*>& granted) {
        // No window is asked for here, so a milestone's rewards show whatever else is open.
        PassesRewardsWindowsShow(ui, flights, items, granted, DestinationSelectionStrategy::Default, std::nullopt);
    };
}

}  // namespace Tundralis::UI
