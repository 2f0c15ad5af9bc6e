/*
 * Puts the data-conflict window on top of the others, at once or after the loading windows have
 * gone and the HUD is up. The payload has to be set before the step is entered, because it is read
 * at the moment the window is shown. The wait is a task the step owns, so it ends with the step.
 */
#include "backend/cloudsave/steps/CloudSaveDataConflictStep.h"

#include "backend/cloud_ui/CloudSaveDataConflictViewModel.h"
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/Time.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Tundralis::CloudSave {

namespace {

// HasWindow also counts a show still in the window queue, so a loading window that is only pending
// delays the conflict too.
bool IsLoading(const Brask::UICore::UIModel& ui) {
    return ui.HasWindow<UI::GameLoadingWindow>() || ui.HasWindow<UI::SceneLoadingWindow>();
}

}  // namespace

void CloudSaveDataConflictStep::In() {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    if (IsLoading(*ui))
        _tasks.Start(ShowAfterLoading());
    else
        Show();
}

Engine::Task<void> CloudSaveDataConflictStep::ShowAfterLoading() {
    const double until = Engine::Time::RealtimeSinceStartup() + HudWaitSeconds;
    Engine::WaitUntil hud([ui = _uiModel, until] {
        const Brask::UICore::UIModel* live = ui.Get();
        // Three ways out: the facade is gone, the time is up, or loading is over and the HUD is on
        // the stack. A wait begun at 100 seconds ends by about 160 even if no HUD comes.
        return live == nullptr || Engine::Time::RealtimeSinceStartup() >= until ||
               (!IsLoading(*live) && live->GetWindow<UI::GameplayWindow>() != nullptr);
    });
    co_await hud;
    // Looks the facade up again, since it may have gone during the wait.
    Show();
}

void CloudSaveDataConflictStep::Show() {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    // The callback holds its own share of the payload, so a payload set later does not change what
    // this window gets.
    ui->ShowWindow<CloudSaveDataConflictWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                [payload = _payload](CloudSaveDataConflictWindow* window) {
                                                    window->Init(
                                                        std::make_shared<CloudSaveDataConflictViewModel>(payload));
                                                });
}

}  // namespace Tundralis::CloudSave
