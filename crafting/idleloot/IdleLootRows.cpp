/*
 * Hooks the idle-loot code into the engine: it registers the component and settings types, two
 * gameplay model rows and the host calls. A row is registered as a creating function that gathers
 * its collaborators from the rows state and returns a new model, or an empty result when a needed
 * one is absent. The two functions share no state here, but both draw on the same inventory, time,
 * base-level and analytics sources. Optional collaborators are passed on as found, null included.
 */
#include "crafting/idleloot/IdleLootRows.h"

#include <memory>
#include <string>
#include <vector>

#include "crafting/ICraftAnalytics.h"
#include "crafting/idleloot/BoostersWindow.h"
#include "crafting/idleloot/IBaseLevelMultipliers.h"
#include "crafting/idleloot/IdleLootBoosterView.h"
#include "crafting/idleloot/IdleLootButtonView.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/IdleLootGoWindowCompactView.h"
#include "crafting/idleloot/IdleLootGoWindows.h"
#include "crafting/idleloot/IdleLootHostCalls.h"
#include "crafting/idleloot/IdleLootItemView.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootSettings.h"
#include "crafting/idleloot/IdleLootWindow.h"
#include "crafting/idleloot/IdleLootWindowItemView.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/ILootDeliveryBadges.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/idleloot/IStoryTaskProgress.h"
#include "crafting/idleloot/LootDeliveryCompactWindow.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/ISkipTimeWindows.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

// Row 34: the settings and the inventory are needed; the rest is optional.
GameplayModelRow::Made CreateIdleLootModel(GameplayRowsState& state) {
    auto* settingsModel = state.Get<SettingsModel>(true);
    auto* inventory = state.Get<InventoryModel>(true);
    // The settings can be missing for two reasons, no settings model or no idle-loot settings in
    // it. Both end as null here, so one check below covers them.
    const IdleLootSettings* settings =
        settingsModel != nullptr ? settingsModel->Local().IdleLoot<IdleLootSettings>() : nullptr;
    // Past this line settingsModel is not null either, since settings could only come from it. The
    // lambdas and the context below rely on that and use it unchecked.
    if (settings == nullptr || inventory == nullptr) return {};
    IdleLootModel::Collaborators c;
    c.time = state.Get<TimeModel>(true);
    c.session = state.FindProvider<IStoryTaskProgress>();
    c.switching = state.Get<SceneSwitchingModel>(true);
    c.progressables = state.FindProvider<IProgressableLevels>();
    c.baseLevel = state.FindProvider<IBaseLevelMultipliers>();
    c.storePurchases = state.FindProvider<IStorePurchases>();
    c.storeBuyer = state.FindProvider<IStoreBuyer>();
    c.analytics = state.FindProvider<ICraftAnalytics>();
    // The lambdas hold the bare settingsModel pointer and ask it at call time, so the settings
    // model must live as long as the collaborators that carry them.
    c.absoluteTaskNumber = [settingsModel](std::string_view guid) { return settingsModel->GetAbsoluteTaskNumber(guid); };
    c.absoluteLastTaskNumber = [settingsModel] { return settingsModel->GetAbsoluteLastTaskNumber(); };
    // The go windows need the scene's UI facade component.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const std::vector<Brask::UICore::UIModel*> ui = runtime->FindObjectsOfType<Brask::UICore::UIModel>();
        if (!ui.empty()) {
            // The idleLoot pointer stays null in this context, because the model is only built at
            // the end of the function, from collaborators that already contain the go windows. The
            // backgrounds and the two window callbacks are left unset as well.
            IdleLootUiContext context;
            context.items = settingsModel->Local().Items<ItemsSettings>();
            context.time = c.time;
            context.flights = state.FindProvider<IItemsPanelFlights>();
            context.interactionStarted = state.FindProvider<Gameplay::IInteractionStartedSource>();
            context.interactionEnded = state.FindProvider<Gameplay::IInteractionEndedSource>();
            // The windows get the same buyer as the model, so this must follow the assignment of
            // c.storeBuyer; set earlier, it would be null.
            context.store = c.storeBuyer;
            context.skipWindows = state.FindProvider<ISkipTimeWindows>();
            // With several UI models in the scene the first one found is used.
            c.goWindows = std::make_shared<IdleLootGoWindows>(*ui.front(), context);
        }
    }
    // The settings and the inventory go in as references, which the check above makes possible.
    // The collaborators are moved because they are not used again here.
    return GameplayModelRow::Made::Of(std::make_unique<IdleLootModel>(*settings, *inventory, std::move(c)));
}

// Row 23: the inventory is needed; the rest is optional.
GameplayModelRow::Made CreateLootDeliveryGeneratorModel(GameplayRowsState& state) {
    auto* inventory = state.Get<InventoryModel>(true);
    if (inventory == nullptr) return {};
    // These are plain lookups with no check, so a missing time model or provider does not stop the
    // row; only the inventory does.
    LootDeliveryGeneratorModel::Collaborators c;
    c.time = state.Get<TimeModel>(true);
    c.baseLevel = state.FindProvider<IBaseLevelMultipliers>();
    c.analytics = state.FindProvider<ICraftAnalytics>();
    c.badges = state.FindProvider<ILootDeliveryBadges>();
    return GameplayModelRow::Made::Of(std::make_unique<LootDeliveryGeneratorModel>(*inventory, c));
}

}  // namespace

// Only the creating functions are passed on for the two rows, so no model is built during
// registration. The type names are plain strings, separate from the C++ names: renaming a class
// does not rename its registration.
void RegisterIdleLootTypes(Engine::TypeRegistry& types) {
    types.Register<IdleLootSettings>("Tundralis.IdleLootSettings");
    types.Register<LootDeliverySettings>("Tundralis.LootDeliverySettings");
    types.Register<IdleLootGenerator>("Tundralis.IdleLootGenerator");
    types.Register<IdleLootItemView>("Tundralis.IdleLootItemView");
    types.Register<IdleLootWindowItemView>("Tundralis.IdleLootWindowItemView");
    types.Register<IdleLootWindow>("Tundralis.IdleLootWindow");
    types.Register<IdleLootGoWindow>("Tundralis.IdleLootGoWindow");
    types.Register<IdleLootGoWindowCompactView>("Tundralis.IdleLootGoWindowCompactView");
    types.Register<IdleLootButtonView>("Tundralis.IdleLootButtonView");
    types.Register<BoostersWindow>("Tundralis.BoostersWindow");
    types.Register<IdleLootBoosterView>("Tundralis.IdleLootBoosterView");
    types.Register<LootDeliveryCompactWindow>("Tundralis.LootDeliveryCompactWindow");
    RegisterGameplayModelRow("IdleLootModel", CreateIdleLootModel);
    RegisterGameplayModelRow("LootDeliveryGeneratorModel", CreateLootDeliveryGeneratorModel);
    RegisterIdleLootHostCalls();
}

}  // namespace Tundralis
