/*
 * Drives the loading bar and the hand-over to the next game state from a per-frame Update.
 * StartLoading requests the scene, sets the earliest finishing time and turns updates on; the
 * activation event then sets a flag that Update polls. Update first computes and announces
 * progress, then switches state once, then tests for completion. Dispose drops the event
 * subscription.
 */
#include "spine/loading/GameLoadingModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/scenes/ScenesModel.h"

namespace Tundralis {

namespace {
bool NearlyEqual(float a, float b) { return std::fabs(a - b) <= std::numeric_limits<float>::denorm_min(); }

// The next state's share of the real progress.
constexpr float NextStateFractionInTotalProgress = 0.73f;
}  // namespace

GameLoadingModel::GameLoadingModel(ScenesModel& scenesModel, GlobalProgressModel& globalProgressModel,
                                   ISupportPageOpener& pellumoSupportModel, IGameStatesSwitcher& gameStatesController,
                                   IPersistentModelsHolder& persistentModels)
    : _persistentModels(persistentModels),
      _gameStatesController(gameStatesController),
      _scenesModel(scenesModel),
      _globalProgressModel(globalProgressModel),
      _pellumoSupportModel(pellumoSupportModel) {
    SetWantsUpdates(false);  // until the loading starts
}

GameLoadingModel::~GameLoadingModel() = default;

void GameLoadingModel::StartLoading(Scene scene) {
    _scene = scene;
    _isLoadingStarted = true;
    SetWantsUpdates(!_isLoadingFinished);
    if (scene == Scene::None) {
        _isNextSceneLoaded = true;
    } else {
        _scenesModel.LoadScene(scene, true);
        // One subscription serves repeated starts, since the handler compares with the _scene
        // member rather than the argument of the first call.
        if (_sceneActivatedId == 0) {
            _sceneActivatedId = _scenesModel.SceneActivated.Subscribe([this](Scene activated) {
                if (activated == _scene) _isNextSceneLoaded = true;
            });
        }
    }
    _minLoadingFinishTime = Engine::Time::ScaledTime() + MinLoadingTime;
}

void GameLoadingModel::ShowSupportPage() { _pellumoSupportModel.ShowSupportPage(); }

void GameLoadingModel::Update() {
    if (!_isLoadingStarted || _isLoadingFinished) return;

    const float persistentProgress = _persistentModels.GetProgress();
    const float stateProgress = _gameStateAfterLoading != nullptr ? _gameStateAfterLoading->GetProgress() : 0.0f;
    const float realProgress = PersistentModelsFractionInTotalProgress * persistentProgress +
                               NextStateFractionInTotalProgress * stateProgress;

    float increment = 0.0f;
    // The made-up share grows while real progress stands still, at 0.05 a second, so going from 0
    // to the cap of 0.3 takes 6 seconds; at full real progress the next line uses 0.5 a second
    // instead, which takes 0.6 seconds.
    if (NearlyEqual(realProgress, _previousRealProgress)) increment = Engine::Time::DeltaTime() * FakeProgressSpeed;
    if (NearlyEqual(realProgress, 1.0f)) increment = Engine::Time::DeltaTime() * FakeProgressHighSpeed;
    _fakeProgress = std::min(_fakeProgress + increment, FakeProgressFraction);

    // Before the switch the state part is 0, so with persistent progress at 1 this tops out at 0.7
    // * 0.27 + 0.3 = 0.489; completion has to wait for a later frame.
    const float shownProgress = 0.7f * realProgress + _fakeProgress;
    _currentProgress = shownProgress;
    _previousRealProgress = realProgress;
    ProgressChanged.Raise(shownProgress);

    if (!_isGameStateSwitched) {
        if (persistentProgress < 1.0f || !_isNextSceneLoaded) return;
        _gameStateAfterLoading = _gameStatesController.SwitchState(_globalProgressModel.GetCurrentGameState());
        _isGameStateSwitched = true;
    }

    // Full within a tolerance: a sum landing a hair under 1 must not hold the loading window forever.
    if (shownProgress >= 1.0f - FullProgressTolerance && Engine::Time::ScaledTime() >= _minLoadingFinishTime &&
        _gameStateAfterLoading != nullptr && _gameStateAfterLoading->IsLoaded()) {
        // Set before the event, so a handler that asks IsLoadingFinished already gets true.
        _isLoadingFinished = true;
        SetWantsUpdates(false);
        LoadingCompleted.Raise();
    }
}

void GameLoadingModel::Dispose() {
    // The handler captures this, so it must be gone before the object is; clearing the id makes a
    // second call do nothing.
    if (_sceneActivatedId != 0) _scenesModel.SceneActivated.Unsubscribe(_sceneActivatedId);
    _sceneActivatedId = 0;
}

}  // namespace Tundralis
