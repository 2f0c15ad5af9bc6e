#pragma once

#include "hud/IDestroyTaskWindows.h"
#include "hud/ILeaveAreaPrompt.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// The shared world windows other subsystems open through narrow headers: the
// "LEAVE AREA" prompt of a scavenge exit (its button opens the leave summary
// and hides the prompt) and the destroy-task marker. Collaborators are looked
// up in the holder when a window opens, so it may be made before them.
class SharedWorldWindows : public ILeaveAreaPrompt, public IDestroyTaskWindows {
public:
    explicit SharedWorldWindows(IModelsHolder& models) : _models(models) {}

    void ShowLeaveAreaPrompt(Brask::UICore::UIOwner* owner) override;
    void HideLeaveAreaPrompt(Brask::UICore::UIOwner* owner) override;
    // Logged and not shown when the catalogue has no tool of the task's kind and level.
    void ShowDestroyTaskGoWindow(Brask::UICore::UIOwner* owner,
                                 const Gameplay::Tasks::DestructibleTargetTaskSettings& task) override;
    void HideDestroyTaskGoWindow(Brask::UICore::UIOwner* owner) override;

    // The scene's UI facade through the holder's persistent adapter; null without one.
    static Brask::UICore::UIModel* UIModelOf(IModelsHolder& models);
    // Fills the world-window rows of ladders and flares (their progress spinner).
    static void RegisterRows();

private:
    IModelsHolder& _models;
};

}  // namespace Tundralis::UI
