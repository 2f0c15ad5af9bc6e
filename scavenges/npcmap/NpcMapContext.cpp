/*
 * Gathers the models the NPC map needs from the gameplay holder and answers its questions about
 * story progress. Of finds the models and wraps the story lookups in three functions, through
 * which IsReached, UnlockNumber and IsListed work. A null task short-circuits these checks: it is
 * reached, listed and numbered 0.
 */
#include "scavenges/npcmap/NpcMapContext.h"

#include <string>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/HolderModels.h"
#include "hud/windows/SharedWorldWindows.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis::UI {

NpcMapContext NpcMapContext::Of(IModelsHolder& models) {
    NpcMapContext c;
    c.models = &models;
    c.ui = SharedWorldWindows::UIModelOf(models);
    c.crafts = FindHolderModel<CraftModel>(models);
    c.crafterWindows = FindHolderModel<ICrafterWindows>(models);
    c.toasts = FindHolderModel<IToastPresenter>(models);
    c.deliveries = FindHolderModel<LootDeliveryGeneratorModel>(models);
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    const IGameplaySessionTasks* session = FindHolderModel<IGameplaySessionTasks>(models);
    // The three story functions stay empty here. IsReached then answers true and UnlockNumber 0,
    // but IsListed answers false for an entry that has a task.
    if (settings == nullptr) return c;
    c.recipes = settings->Local().Craft<CraftSettings>();
    c.deliverySettings = settings->Local().LootDeliverySettings<LootDeliverySettings>();
    // The lambdas hold plain pointers to the settings and the session, so a copy of this context
    // may be used only while both objects live.
    c.latestReachedTaskNumber = [settings, session] {
        const std::string latest = session != nullptr ? session->LatestReachedTaskGuid() : std::string();
        // With the last story task at number 40, having no reached task gives 41, so IsReached
        // passes for the whole story. A missing session does the same.
        return latest.empty() ? settings->GetAbsoluteLastTaskNumber() + 1 : settings->GetAbsoluteTaskNumber(latest);
    };
    c.taskNumber = [settings](const Engine::ScriptableObject* task) {
        return settings->GetAbsoluteTaskNumber(dynamic_cast<const Gameplay::Tasks::TaskSettings*>(task));
    };
    c.isTaskCompletedOrCurrent = [session](const Engine::ScriptableObject* task) {
        const auto* story = dynamic_cast<const Gameplay::Tasks::TaskSettings*>(task);
        if (session == nullptr || story == nullptr) return false;
        if (session->CheckTaskCompleted(story->Guid())) return true;
        const Gameplay::Tasks::Task* current = session->CurrentTask();
        return current != nullptr && current->Settings().Guid() == story->Guid();
    };
    return c;
}

bool NpcMapContext::IsReached(const Engine::ScriptableObject* task) const {
    if (task == nullptr || !latestReachedTaskNumber || !taskNumber) return true;
    // With the latest task at 7, a task numbered 7 is reached and 8 is not; the -1 of a task
    // outside the story passes too.
    return latestReachedTaskNumber() >= taskNumber(task);
}

int NpcMapContext::UnlockNumber(const Engine::ScriptableObject* task) const {
    if (task == nullptr || !taskNumber) return 0;
    const int number = taskNumber(task);
    // Turns the -1 of a task outside the story into 0, while 12 stays 12.
    return number > 0 ? number : 0;
}

bool NpcMapContext::IsListed(const Engine::ScriptableObject* task) const {
    return task == nullptr || (isTaskCompletedOrCurrent && isTaskCompletedOrCurrent(task));
}

}  // namespace Tundralis::UI
