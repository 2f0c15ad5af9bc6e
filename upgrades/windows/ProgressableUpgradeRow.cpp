/*
 * Connects progressable stations to the world-window system: it recognises them, opens their
 * upgrade window and lists those that need one at the start. Opening gathers the models into one
 * context, checks that a window is possible, and hands a new view model to the window. The context
 * also carries callbacks for the get-more, skip and upgraded panels, so the view model never deals
 * with the facade itself. The callbacks capture raw pointers, so the models must outlive every
 * window opened here.
 */
#include "upgrades/windows/ProgressableUpgradeRow.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/skiptime/SkipTimeWindows.h"
#include "upgrades/windows/ProgressableUpgradedPanelViewModel.h"
#include "upgrades/windows/ProgressableUpgradeGoWindow.h"
#include "upgrades/windows/ProgressableUpgradeGoWindowViewModel.h"

namespace Tundralis {

namespace {

using Gameplay::IInteractable;
using UI::FindHolderModel;

// Models that are not found stay null in the context. The caller insists only on progressables and
// inventory, and the view model checks the others before using them.
ProgressableWindowContext ContextOf(IModelsHolder& models, Brask::UICore::UIModel* ui) {
    ProgressableWindowContext c;
    c.progressables = FindHolderModel<ProgressablesModel>(models);
    c.inventory = FindHolderModel<InventoryModel>(models);
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models))
        c.items = settings->Local().Items<ItemsSettings>();
    c.time = FindHolderModel<TimeModel>(models);
    c.interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    c.adverts = FindHolderModel<IRewardedVideos>(models);
    c.itemsForAd = FindHolderModel<IItemsForAd>(models);
    c.flights = FindHolderModel<IItemsPanelFlights>(models);
    c.itemSource = FindHolderModel<IItemSource>(models);
    c.ui = ui;
    // Without a facade both callbacks stay empty, and the view model tests them before calling.
    if (UI::UIFacadeModel* facade = FindHolderModel<UI::UIFacadeModel>(models)) {
        c.showGetMoreItems = [facade](const std::vector<ItemTypeAmountPair>& items, const std::string& placement) {
            facade->ShowGetMoreItemsWindow(items, placement);
        };
        c.showSkip = [facade](ProgressableId id) {
            // The facade's skip windows come as a more general type. If they are not the expected
            // kind, the click does nothing.
            if (auto* skips = dynamic_cast<SkipTimeWindows*>(facade->SkipWindows())) skips->ShowProgressableUpgradeSkip(id);
        };
    }
    // Copied into locals so that the callback captures the pointers themselves. It is run from a
    // copy after a claim, when the view model and its context may already be gone.
    TimeModel* time = c.time;
    const IGameplayClock* clock = FindHolderModel<IGameplayClock>(models);
    ProgressablesModel* progressables = c.progressables;
    c.showUpgradedPanel = [ui, time, clock, progressables](ProgressableId id) {
        // Without the panel's template nothing is shown, and nothing covers the station.
        UI::UpgradedPanel* panel = ui != nullptr ? ui->ShowUnderlyingPanel<UI::UpgradedPanel>() : nullptr;
        // The panel's view model reads the level as it is built, so this callback has to run after
        // the claim.
        if (panel != nullptr && progressables != nullptr)
            panel->Init(std::make_shared<ProgressableUpgradedPanelViewModel>(id, ui, time, clock, *progressables));
    };
    return c;
}

UI::WorldWindowStart StartInteractionWithProgressableWorkshop(IInteractable& interactable, IModelsHolder& models) {
    auto* station = dynamic_cast<ProgressableWorkshop*>(&interactable);
    Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = station != nullptr ? ProgressableUpgradeGoWindowViewModel::OwnerOf(*station) : nullptr;
    // Built before the checks because they read its models. It is moved into the view model only
    // once they have passed.
    ProgressableWindowContext c = ContextOf(models, ui);
    if (station == nullptr || ui == nullptr || owner == nullptr || c.progressables == nullptr || c.inventory == nullptr)
        return UI::WorldWindowStart::Wait;
    // With no further level to offer, no window is opened.
    if (c.progressables->CheckMaxLevelReached(station->Id())) return UI::WorldWindowStart::Wait;
    // A second window over the same owner would show the same station twice, so the existing one
    // is raised and no new view model is made.
    if (ui->WorldObjectHasWindow<ProgressableUpgradeGoWindow>(owner)) {
        ui->EnsureWorldWindowOnTop<ProgressableUpgradeGoWindow>(owner);
        return UI::WorldWindowStart::Wait;
    }
    // Built at once: it follows the station from the moment the player walks in.
    auto viewModel = std::make_shared<ProgressableUpgradeGoWindowViewModel>(*station, std::move(c));
    IModelsHolder* holder = &models;
    // The callback shares ownership of the view model, which keeps it alive until the window is
    // initialised with it.
    ui->ShowWorldWindow<ProgressableUpgradeGoWindow>(
        owner, [viewModel, holder](ProgressableUpgradeGoWindow* window) { window->Init(viewModel, holder); });
    return UI::WorldWindowStart::Shown;
}

// The stations with an upgrade record, or whose trigger the player stands in.
std::vector<IInteractable*> InitialObjects(IModelsHolder& models) {
    std::vector<IInteractable*> objects;
    auto* progressables = FindHolderModel<ProgressablesModel>(models);
    // Without progressables there are no stations to look through, so the list is empty.
    if (progressables == nullptr) return objects;
    auto* interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    for (const auto& settings : progressables->Settings().All()) {
        if (settings == nullptr) continue;
        ProgressableWorkshop* station = progressables->GetWorkshop(settings->Id());
        // A station that is not present, or has no owner to place a window over, could not show
        // one.
        if (station == nullptr || ProgressableUpgradeGoWindowViewModel::OwnerOf(*station) == nullptr) continue;
        bool under = false;
        if (interaction != nullptr) {
            // Searched by address as an IInteractable, so the station is converted to that base
            // first to make the pointers comparable.
            const auto& current = interaction->ObjectsUnderInteraction();
            under = std::find(current.begin(), current.end(), static_cast<IInteractable*>(station)) != current.end();
        }
        // Either reason is enough, and a station with both is still added once per settings entry.
        // The maximum level is not tested here but in the start function.
        if (under || progressables->GetUpgradingProgressable(settings->Id()) != nullptr) objects.push_back(station);
    }
    return objects;
}

}  // namespace

void RegisterProgressableUpgradeRow() {
    UI::WorldWindowRowFiller filler;
    // The cast alone decides: every ProgressableWorkshop belongs to this row, whatever its level
    // or state.
    filler.matches = [](IInteractable& i) { return dynamic_cast<ProgressableWorkshop*>(&i) != nullptr; };
    filler.start = StartInteractionWithProgressableWorkshop;
    filler.initialObjects = InitialObjects;
    // The filler is moved in because it is not needed here afterwards.
    UI::RegisterWorldWindowRow(5, std::move(filler));
}

}  // namespace Tundralis
