/*
 * Gathers the models an object upgrade window needs from one holder, so that the window and its
 * sections get them as a single struct. The pointers are borrowed, and one that is not found is
 * left for the users to test.
 */
#include "upgrades/windows/ObjectWindowCollaborators.h"

#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"

namespace Tundralis {

void ObjectWindowCollaborators::FillFrom(IModelsHolder& models, Brask::UICore::UIModel* facade) {
    using UI::FindHolderModel;
    inventory = FindHolderModel<InventoryModel>(models);
    // The item catalogue is reached through the settings model; without that model items keeps the
    // value it had, null in a fresh struct.
    if (const SettingsModel* settings = FindHolderModel<SettingsModel>(models)) items = settings->Local().Items<ItemsSettings>();
    time = FindHolderModel<TimeModel>(models);
    interaction = FindHolderModel<Gameplay::CharacterInteractionModel>(models);
    adverts = FindHolderModel<IRewardedVideos>(models);
    itemsForAd = FindHolderModel<IItemsForAd>(models);
    flights = FindHolderModel<UI::FlyingResourcesFacadeModel>(models);
    itemSource = FindHolderModel<IItemSource>(models);
    ui = facade;
    // The function captures the facade pointer and not this, so it goes on working in copies of
    // the struct. Without a facade it stays unset, and calling an empty std::function throws, so
    // test it first.
    if (UI::UIFacadeModel* windows = FindHolderModel<UI::UIFacadeModel>(models))
        showGetMoreItems = [windows](const std::vector<ItemTypeAmountPair>& missing, const std::string& placement) {
            windows->ShowGetMoreItemsWindow(missing, placement);
        };
}

}  // namespace Tundralis
