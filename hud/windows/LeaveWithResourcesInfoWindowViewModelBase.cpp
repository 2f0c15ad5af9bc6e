/*
 * Builds the item previews of a leave summary and ties the game's pause to the window's life. The
 * pause starts when showing completes and ends when hiding starts, both reported by the window.
 */
#include "hud/windows/LeaveWithResourcesInfoWindowViewModelBase.h"

#include "hud/windows/ItemsList.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/root/Game.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

void LeaveWithResourcesInfoWindowViewModelBase::SetItems(const std::vector<ItemTypeAmountPair>& collected,
                                                         const SettingsModel* settings) {
    // Without settings both pointers are null, and CreateItems returns an empty list for null
    // backgrounds.
    const ItemsSettings* items = settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
    const ItemBackgroundSettings* backgrounds =
        settings != nullptr ? settings->Local().ItemBackground<ItemBackgroundSettings>() : nullptr;
    _itemsViewModels = UI::ItemsList::CreateItems(collected, items, backgrounds);
}

void LeaveWithResourcesInfoWindowViewModelBase::HandleCloseButtonClick() {
    // The pause is lifted before the hide is requested; HandleHidingStarted lifts it again once
    // hiding starts.
    Game::Pause(false);
    _uiModel.HideWindow<LeaveWithResourcesInfoWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void LeaveWithResourcesInfoWindowViewModelBase::HandleShowingCompleted() { Game::Pause(true); }

// Also ends the pause when the window is hidden by a way other than the close button.
void LeaveWithResourcesInfoWindowViewModelBase::HandleHidingStarted() { Game::Pause(false); }

}  // namespace Tundralis::Gameplay
