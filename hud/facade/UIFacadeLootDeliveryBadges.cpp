/*
 * Shows and hides the compact delivery window attached to a loot source's UI owner in the world.
 * Both methods find the UI model and the owner again at each call and keep no record of shown
 * badges, so the owner is what ties a hide to its earlier show. The source must therefore report
 * the same owner both times.
 */
#include <memory>

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/LootDeliveryCompactWindow.h"
#include "crafting/idleloot/LootDeliveryCompactWindowViewModel.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "hud/HolderModels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

// The delivery badge: over the source's UI owner unless an idle-loot go window is there.
void UIFacadeModel::ShowBadge(LootDeliveryGeneratorModel& model, ILootDeliverable& source) {
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(_modelsHolder);
    Brask::UICore::UIOwner* owner = source.LootDeliverableUIOwner();
    // Checked before anything is built, so a source without an owner costs only the lookups.
    if (ui == nullptr || owner == nullptr || ui->WorldObjectHasWindow<IdleLootGoWindow>(owner)) return;
    // Settings are optional: without them the view model gets null contacts and the badge is still
    // shown.
    const SettingsModel* settings = FindHolderModel<SettingsModel>(_modelsHolder);
    const ILootDeliveryContacts* contacts =
        settings != nullptr ? settings->Local().LootDeliverySettings<ILootDeliveryContacts>() : nullptr;
    auto viewModel = std::make_shared<LootDeliveryCompactWindowViewModel>(contacts, model,
                                                                          FindHolderModel<TimeModel>(_modelsHolder), source.Id());
    // The callback shares ownership of the view model, which keeps it alive until the window has
    // been created and initialised.
    ui->ShowWorldWindow<LootDeliveryCompactWindow>(owner, [viewModel](LootDeliveryCompactWindow* window) {
        if (window != nullptr) window->Init(viewModel);
    });
}

void UIFacadeModel::HideBadge(ILootDeliverable& source) {
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(_modelsHolder);
    Brask::UICore::UIOwner* owner = source.LootDeliverableUIOwner();
    // The go window plays no part here: a badge is hidden even if one has opened over the same
    // owner since.
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<LootDeliveryCompactWindow>(owner);
}

}  // namespace Tundralis::UI
