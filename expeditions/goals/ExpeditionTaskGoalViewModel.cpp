/*
 * Feeds a HUD task panel from one chunk goal, turning the goal's progress into a text and a bar
 * fill and sending the camera to its targets. Subscriptions made in the constructor drive it.
 * Unprompted showing goes through TryShowTarget, which filters, and on to ShowTarget, which moves
 * the camera; the button reaches ShowTarget without the shown-before filter. Dispose cuts the
 * subscriptions and clears the goal pointer, which the progress and camera methods test before
 * use.
 */
#include "expeditions/goals/ExpeditionTaskGoalViewModel.h"

#include <exception>
#include <vector>

#include "combat/ISniperModeEvents.h"
#include "crafting/ICameraFocusable.h"
#include "crafting/IGameplayCameraFocus.h"
#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/IChunkGoalObjectsHandler.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "player/ISniperModeState.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis::Gameplay {

ExpeditionTaskGoalViewModel::ExpeditionTaskGoalViewModel(ChunkGoal& chunkGoal, IChunkGoalObjectsHandler* chunkGoalHandler,
                                                         Collaborators collaborators, bool wasTargetShownCached)
    : _c(std::move(collaborators)),
      _currentChunkGoal(&chunkGoal),
      _chunkGoalHandler(chunkGoalHandler),
      _description(chunkGoal.GetDescription()),
      _icon(chunkGoal.GetIcon()),
      _wasTargetShown(wasTargetShownCached) {
    // The callbacks capture this, so no subscription may outlive the object; Dispose resets all
    // four.
    _started = Engine::Subscription(chunkGoal.Started, [this](const SerializableGuid&) {
        // A start during sniper mode shows nothing here; the sniper subscription below tries again
        // once the mode ends.
        if (_c.sniperState == nullptr || !_c.sniperState->IsSniperModeActive()) TryShowTarget();
    });
    _completed = Engine::Subscription(chunkGoal.Completed, [this](const SerializableGuid&) { OnGoalCompleted(); });
    _progressChanged = Engine::Subscription(chunkGoal.ProgressChanged, [this] { UpdateProgress(); });
    if (_c.sniperEvents != nullptr)
        _sniperChanged = Engine::Subscription(_c.sniperEvents->ActiveStateChanged(), [this](bool active) {
            if (!active) TryShowTarget();
        });
    // The constructor sets the first text and fill itself, since ProgressChanged reports only
    // later changes.
    UpdateProgress();
}

ExpeditionTaskGoalViewModel::~ExpeditionTaskGoalViewModel() { Dispose(); }

const std::string& ExpeditionTaskGoalViewModel::TaskDescription() const { return _description; }

const std::string& ExpeditionTaskGoalViewModel::MainIcon() const { return _icon; }

void ExpeditionTaskGoalViewModel::UpdateProgress() {
    if (_currentChunkGoal == nullptr) return;
    try {
        const auto [current, total] = _currentChunkGoal->GetProgress();
        _goalProgress.SetValue(Brask::TextFormat::Format("{0}/{1}", current, total));
        // Whole percent steps: (2, 3) fills 0.66, not 0.67.
        const long long percent = total == 0 ? 0 : static_cast<long long>(current) * 100 / total;
        // A total of 0 skips the division and gives an empty bar, while the text still shows the
        // raw pair, such as 0/0.
        _goalProgressPercent.SetValue(total == 0 ? 0.0f : static_cast<float>(percent) * 0.01f);
    } catch (const std::exception& error) {
        Brask::BraskLogger::LogError(error.what());
        Brask::BraskLogger::LogError(std::string(ProgressFailedMessage) + _currentChunkGoal->GetChunkIdentifier());
    }
}

void ExpeditionTaskGoalViewModel::TryShowTarget() {
    if (_currentChunkGoal == nullptr || _currentChunkGoal->CheckCompletion()) return;
    // The shown-before flag holds back only this unprompted path, and it can start out true
    // through the constructor's argument.
    if (!_currentChunkGoal->GetChunkSettings().FocusTargetOnActivation() || _wasTargetShown) return;
    ShowTarget();
}

void ExpeditionTaskGoalViewModel::HandleShowGoalButtonClick() {
    if (_currentChunkGoal != nullptr && !_currentChunkGoal->CheckCompletion()) ShowTarget();
}

void ExpeditionTaskGoalViewModel::ShowTarget() {
    if (_currentChunkGoal == nullptr) return;
    // Without a HUD check, or with the HUD not fully shown, _wasTargetShown stays as it was, so a
    // later trigger can still show the target.
    if (!_c.isHudFullyVisible || !_c.isHudFullyVisible()) return;
    const SerializableGuid& id = _currentChunkGoal->GetGoalID();
    std::vector<ICameraFocusable*> targets;
    if (_chunkGoalHandler != nullptr) targets = _chunkGoalHandler->ProvideCameraTargets(id);
    if (!targets.empty() && _c.camera != nullptr) {
        _c.camera->FocusObject(targets, false, false);
        // Blinking needs the concrete camera model; another IGameplayCameraFocus gets the focus
        // alone.
        if (auto* camera = dynamic_cast<GameplayCameraModel*>(_c.camera)) {
            std::vector<Engine::GameObject*> blink;
            for (ICameraFocusable* target : targets)
                if (target != nullptr)
                    if (Engine::GameObject* object = target->FocusableObject()) blink.push_back(object);
            camera->SetAddedFocusBlink(blink);
        }
    }
    _currentChunkGoal->OnTargetShown();
    _wasTargetShown = true;
}

void ExpeditionTaskGoalViewModel::OnGoalCompleted() {
    _isCompletedStateVisible.SetValue(true);
    _progressColor.SetValue(CompletedColor);
    if (_c.playGoalDone) _c.playGoalDone();
}

void ExpeditionTaskGoalViewModel::Dispose() {
    // Subscriptions go first, so no event calls back once the pointers are null.
    _started.Reset();
    _completed.Reset();
    _progressChanged.Reset();
    _sniperChanged.Reset();
    _currentChunkGoal = nullptr;
    _chunkGoalHandler = nullptr;
}

}  // namespace Tundralis::Gameplay
