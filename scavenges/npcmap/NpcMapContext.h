#pragma once

#include <functional>

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class ScriptableObject;
}

namespace Tundralis {
class CraftModel;
class CraftSettings;
class ICrafterWindows;
class IModelsHolder;
class LootDeliveryGeneratorModel;
class LootDeliverySettings;
}  // namespace Tundralis

namespace Tundralis::UI {

class IToastPresenter;

// What the NPC map works with, found once in the gameplay holder. Without the
// craft model and settings no crafter entry is listed, without the delivery
// model and settings no delivery entry; without the story numbers nothing
// counts as locked.
struct NpcMapContext {
    IModelsHolder* models = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    CraftModel* crafts = nullptr;
    const CraftSettings* recipes = nullptr;
    ICrafterWindows* crafterWindows = nullptr;
    IToastPresenter* toasts = nullptr;
    LootDeliveryGeneratorModel* deliveries = nullptr;
    const LootDeliverySettings* deliverySettings = nullptr;
    // The latest reached task's story number (the last one + 1 when none is reached) and a story task
    // asset's (-1 for one outside the story).
    std::function<int()> latestReachedTaskNumber;
    std::function<int(const Engine::ScriptableObject*)> taskNumber;
    // Whether a story task asset is completed or is the current task.
    std::function<bool(const Engine::ScriptableObject*)> isTaskCompletedOrCurrent;

    static NpcMapContext Of(IModelsHolder& models);

    // Unlocked: no task, a task outside the story, or the story has reached it.
    bool IsReached(const Engine::ScriptableObject* task) const;
    // 0 without a task (or one outside the story), else its story number.
    int UnlockNumber(const Engine::ScriptableObject* task) const;
    // Listed: no task, or it is completed or current.
    bool IsListed(const Engine::ScriptableObject* task) const;
};

}  // namespace Tundralis::UI
