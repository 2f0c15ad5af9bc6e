/*
 * Gathers the models the crafter windows need and turns story progress into a workshop's locked
 * and gone flags. Of stores two closures over the settings and session models, and LockOf calls
 * them each time, so the flags follow the story without being refreshed. The closures hold plain
 * pointers, so those models must outlive the context and its copies.
 */
#include "hud/crafters/CrafterWindowContext.h"

#include <algorithm>
#include <limits>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/WorkshopLockSettings.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/HolderModels.h"
#include "hud/IItemsForAd.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterInteractionModel.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/device/HapticModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::UI {

CrafterWindowContext::WorkshopLock CrafterWindowContext::LockOf(WorkshopId workshop) const {
    const WorkshopLockSettings* lock = recipes != nullptr ? recipes->GetWorkshopLock(workshop) : nullptr;
    if (lock == nullptr || !latestReachedTaskNumber || !taskNumber) return {};
    const int reached = latestReachedTaskNumber();
    // A task that has no number in the story counts as unset, so it neither hides nor locks the workshop.
    const int unlock = lock->TaskToUnlock() != nullptr ? std::max(0, taskNumber(lock->TaskToUnlock())) : 0;
    // A missing or unnumbered disappear task becomes the largest int below. With unlock 5 and
    // disappear 9, reaching 4 means locked, 5 to 8 neither, and 9 gone.
    const int found = lock->TaskToDisappear() != nullptr ? taskNumber(lock->TaskToDisappear()) : -1;
    const int disappear = found >= 0 ? found : std::numeric_limits<int>::max();
    return {reached < unlock, reached >= disappear};
}

CrafterWindowContext CrafterWindowContext::Of(IModelsHolder& models) {
    CrafterWindowContext c;
    // Only the base part is assigned here; the fields this struct adds are filled below.
    static_cast<CraftWindowModels&>(c) = CraftWindowModels::Of(models);
    c.ui = SharedWorldWindows::UIModelOf(models);
    c.crafterWindows = FindHolderModel<ICrafterWindows>(models);
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    const IGameplaySessionTasks* session = FindHolderModel<IGameplaySessionTasks>(models);
    // Without settings both functions stay empty, and LockOf then reports neither flag.
    if (settings != nullptr) {
        c.latestReachedTaskNumber = [settings, session] {
            const std::string latest = session != nullptr ? session->LatestReachedTaskGuid() : std::string();
            // With no reached task and a last number of 40 this gives 41, which is past every
            // numbered task.
            return latest.empty() ? settings->GetAbsoluteLastTaskNumber() + 1 : settings->GetAbsoluteTaskNumber(latest);
        };
        c.taskNumber = [settings](const Engine::ScriptableObject* task) {
            return settings->GetAbsoluteTaskNumber(dynamic_cast<const Gameplay::Tasks::TaskSettings*>(task));
        };
    }
    return c;
}

}  // namespace Tundralis::UI
