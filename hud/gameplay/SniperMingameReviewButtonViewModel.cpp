/*
 * Offers a preview of the sniper mini-game by loading a prepared save, with a preference carrying
 * the request across the reload. A click loads the save and sets the preference to 1; the next
 * view model built finds it once loading is finished, starts the sniper mode and sets it back to
 * 0. The button's showing is gated by a remote task and by ExtraRule, which excludes running
 * expeditions and scavenges.
 */
#include "hud/gameplay/SniperMingameReviewButtonViewModel.h"

#include <string>
#include <utility>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/BraskLogger.h"
#include "framework/save/DataByGroups.h"
#include "hud/HolderModels.h"
#include "hud/IActiveScavengeSource.h"
#include "hud/gameplay/ISniperModePreview.h"
#include "platform/assets/Resources.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis::UI {

namespace {

// The last snapshot of the folder; none when it is empty or unreadable.
std::shared_ptr<Brask::DataByGroups> SniperReviewPreviewSave() {
    // The choice depends on the order in which LoadAllText returns the files: with three texts,
    // the third is used and the others are ignored.
    const auto texts = Engine::Resources::LoadAllText(SniperMingameReviewButtonViewModel::SavesFolder);
    if (texts.empty() || texts.back() == nullptr) return nullptr;
    auto save = std::make_shared<Brask::DataByGroups>();
    std::string failure;
    if (!Brask::DataByGroups::TryFromJson(texts.back()->GetText(), *save, &failure)) {
        Brask::BraskLogger::LogError("The sniper mini-game preview save cannot be read: " + failure);
        return nullptr;
    }
    return save;
}

}  // namespace

SniperMingameReviewButtonViewModel::SniperMingameReviewButtonViewModel(IModelsHolder& models)
    : TaskGatedButtonViewModel(FindHolderModel<IGameplaySessionTasks>(models), FindHolderModel<SettingsModel>(models),
                               [] { return RemoteConfigSource::Live().taskToShowSniperMinigameReview; }),
      _expeditions(FindHolderModel<Gameplay::Expeditions::IExpeditionActivity>(models)),
      _scavenges(FindHolderModel<IActiveScavengeSource>(models)),
      _savingModel(FindHolderModel<SavingModel>(models)),
      _gameLoadingModel(FindHolderModel<GameLoadingModel>(models)),
      _sniperModeModel(FindHolderModel<ISniperModePreview>(models)) {
    // Falls back to the global saving model when the state's holder has none; if neither exists, a
    // click does nothing.
    if (_savingModel == nullptr && SavingModel::HasInstance()) _savingModel = &SavingModel::Instance();
    // Called from this constructor's body, where the models ExtraRule reads are already set and
    // virtual calls reach this class's override.
    Start();
    _lastSave = SniperReviewPreviewSave();
    _hasSniperPosition = _sniperModeModel != nullptr && _sniperModeModel->HasSniperPosition(sniperMinigameShootingRangePositionId);
    // With loading already over, or no loading model to wait for, the start runs at once;
    // otherwise it waits for LoadingCompleted.
    if (_gameLoadingModel == nullptr || _gameLoadingModel->IsLoadingFinished()) {
        OnGameplayStarted();
        return;
    }
    _loadingCompleted = Engine::Subscription(_gameLoadingModel->LoadingCompleted, [this] { OnGameplayStarted(); });
}

SniperMingameReviewButtonViewModel::~SniperMingameReviewButtonViewModel() { Dispose(); }

bool SniperMingameReviewButtonViewModel::ExtraRule() const {
    const bool expedition = _expeditions != nullptr && _expeditions->IsExpeditionActive();
    const bool scavenge = _scavenges != nullptr && _scavenges->IsScavengeActive();
    return !expedition && !scavenge;
}

void SniperMingameReviewButtonViewModel::HandleButtonClick(IResourcesFlightDestination*) {
    if (_lastSave == nullptr || _savingModel == nullptr) return;
    // The load reloads the game, which may let this view model go: only statics after it.
    std::shared_ptr<Brask::DataByGroups> save = _lastSave;
    // The local shared pointer keeps the save alive through the load, even if this view model and
    // its _lastSave are destroyed meanwhile.
    _savingModel->LoadSave(*save, nullptr);
    Engine::PlayerPrefs::SetInt(ReviewRequestedKey, 1);
}

void SniperMingameReviewButtonViewModel::OnGameplayStarted() {
    _loadingCompleted.Reset();
    // Only a value of exactly 1 counts as a request, so an ordinary load ends here.
    if (Engine::PlayerPrefs::GetInt(ReviewRequestedKey) != 1) return;
    if (_sniperModeModel == nullptr || !_hasSniperPosition) {
        // Nothing to start here: asking again after every load would never end.
        Engine::Log::Warning("The sniper mini-game preview cannot start: the scene has no shooting-range position");
        Engine::PlayerPrefs::SetInt(ReviewRequestedKey, 0);
        return;
    }
    _autoStart = AutoStartSniperMode(_sniperModeModel);
    _autoStart.Start();
}

// Static and given the model as a parameter, so the coroutine does not touch the view model after
// the delay. The preference is cleared last: if the start is stopped during the 0.5 delay, it
// stays 1 and the next view model tries again.
Engine::Task<void> SniperMingameReviewButtonViewModel::AutoStartSniperMode(ISniperModePreview* sniperMode) {
    sniperMode->ActivateSniperModeAt(sniperMinigameShootingRangePositionId);
    co_await Engine::Delay(ActivationDelay);
    sniperMode->HideSniperPositionGoWindow(sniperMinigameShootingRangePositionId);
    Engine::PlayerPrefs::SetInt(ReviewRequestedKey, 0);
}

// An empty task, as before any start or after Dispose, counts as not running.
bool SniperMingameReviewButtonViewModel::IsAutoStartRunning() const {
    return _autoStart.IsValid() && !_autoStart.IsCompleted();
}

void SniperMingameReviewButtonViewModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    TaskGatedButtonViewModel::Dispose();
    _loadingCompleted.Reset();
    // Replacing the task with an empty one drops the start that may still be waiting in its delay.
    _autoStart = Engine::Task<void>();
}

}  // namespace Tundralis::UI
